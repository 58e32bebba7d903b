/*
 * Six parameterless builders, three to a character, each return a finished mesh by value.
 */
#pragma once

#include "host/mesh_data.h"

namespace fobby {

mesh_data build_mod_fobby();
mesh_data build_mod_fobby_blink_1();
mesh_data build_mod_fobby_blink_2();
mesh_data build_mod_fubbly();
mesh_data build_mod_fubbly_blink_1();
mesh_data build_mod_fubbly_blink_2();

} // namespace fobby
