/*
 * Eight parameterless builders for orbs, shadow, shine and stop watch return meshes by value, in
 * any call order.
 */
#pragma once

#include "host/mesh_data.h"

namespace fobby {

mesh_data build_mod_orb();
mesh_data build_mod_orb_2();
mesh_data build_mod_orb_3();
mesh_data build_mod_orb_outline();
mesh_data build_mod_shadow();
mesh_data build_mod_shine();
mesh_data build_mod_stop_watch_outline();
mesh_data build_mod_stop_watch_shaded();

} // namespace fobby
