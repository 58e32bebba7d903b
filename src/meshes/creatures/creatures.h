#pragma once

#include "host/mesh_data.h"

// What moves of itself: insects, the floating leaf and the one a player glides under, rain and snow with the marks
// they leave, and the teleporter and its sparks.

namespace fobby {

mesh_data build_mod_butterfly();
mesh_data build_mod_butterfly_wing_left();
mesh_data build_mod_butterfly_wing_right();
mesh_data build_mod_fire_fly_1();
mesh_data build_mod_fire_fly_2();
mesh_data build_mod_fire_fly_butt();
mesh_data build_mod_fire_fly_glow();
mesh_data build_mod_leaf_floating();
mesh_data build_mod_leaf_parachute();
mesh_data build_mod_rain_drop();
mesh_data build_mod_rain_drop_splat();
mesh_data build_mod_rain_puddle();
mesh_data build_mod_snow_flake();
mesh_data build_mod_snow_track();
mesh_data build_mod_teleporter();
mesh_data build_mod_teleporter_effect();

} // namespace fobby
