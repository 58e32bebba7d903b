/*
 * Declares the plant mesh builders, each of which returns its mesh by value, so that the caller
 * owns the result.
 */
#pragma once

#include "host/mesh_data.h"

namespace fobby {

mesh_data build_mod_big_leaf_plant();
mesh_data build_mod_black_branch();
mesh_data build_mod_blue_berry();
mesh_data build_mod_blue_flower();
mesh_data build_mod_bush();
mesh_data build_mod_daisy(double alpha);
mesh_data build_mod_fallen_leaf();
mesh_data build_mod_flower_stem();
mesh_data build_mod_grass_wall();
mesh_data build_mod_leaf();
mesh_data build_mod_mushroom();
mesh_data build_mod_mushroom_snow();
mesh_data build_mod_pine_tree_snow();
mesh_data build_mod_red_flower(double alpha);
mesh_data build_mod_stick();
mesh_data build_mod_stick_stub();
mesh_data build_mod_tall_grass();
mesh_data build_mod_tall_grass_snow();
mesh_data build_mod_tree_bottom();
mesh_data build_mod_tree_bottom_gray();
mesh_data build_mod_tree_branch();
mesh_data build_mod_tree_stump();
mesh_data build_mod_tree_stump_gray();
// Raised by 8, its foot meets the top of the root collar: their rings start 120 degrees apart,
// four columns of 30, so corners and the two alternating bark colours coincide.
mesh_data build_mod_tree_trunk();
mesh_data build_mod_tree_trunk_gray();
mesh_data build_mod_tree_wall();
mesh_data build_mod_vine_1();
mesh_data build_mod_vine_2();
mesh_data build_mod_vine_3();

} // namespace fobby
