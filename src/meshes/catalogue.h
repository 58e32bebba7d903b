#pragma once

#include "core/mesh_id.h"
#include "host/mesh_data.h"

#include <string_view>

namespace fobby {

mesh_data build_mesh(mesh_id id);

/// The enumerator's own name, such as "mod_orb".
std::string_view mesh_name(mesh_id id);

} // namespace fobby
