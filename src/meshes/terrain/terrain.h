/*
 * Declares the builders of the terrain's meshes, which take no arguments and return their mesh by
 * value. Their origins and sizes differ: the floors are centred on the origin, the ice fills a
 * block from 0 to 16, and platform_top is a single unit square.
 */
#pragma once

#include "host/mesh_data.h"

namespace fobby {

mesh_data build_mod_big_rock();
mesh_data build_mod_crumbling_rock();
mesh_data build_mod_crystal();
mesh_data build_mod_dirt();
mesh_data build_mod_dirt_round();
mesh_data build_mod_floor_1000();
mesh_data build_mod_floor_1500();
mesh_data build_mod_floor_2500();
mesh_data build_mod_ice();
mesh_data build_mod_ice_east();
mesh_data build_mod_ice_north();
mesh_data build_mod_ice_south();
mesh_data build_mod_ice_west();
mesh_data build_mod_moving_platform();
mesh_data build_mod_platform_bottom();
mesh_data build_mod_platform_bottom_snow();
mesh_data build_mod_platform_left_snow();
mesh_data build_mod_platform_right_snow();
mesh_data build_mod_platform_side_left();
mesh_data build_mod_platform_side_north();
mesh_data build_mod_platform_side_north_snow();
mesh_data build_mod_platform_side_right();
mesh_data build_mod_platform_side_south();
mesh_data build_mod_platform_side_south_snow();
mesh_data build_mod_platform_top();
// The trims top_top, top_bottom, top_left and top_right are lips of turf for the north, south,
// west and east edges.
mesh_data build_mod_platform_top_bottom();
mesh_data build_mod_platform_top_dirt();
mesh_data build_mod_platform_top_left();
mesh_data build_mod_platform_top_right();
mesh_data build_mod_platform_top_snow();
mesh_data build_mod_platform_top_top();
mesh_data build_mod_pushable_block();
mesh_data build_mod_rock();
mesh_data build_mod_rock_chunk();
mesh_data build_mod_snow_wall();
mesh_data build_mod_snow_wall_big();

} // namespace fobby
