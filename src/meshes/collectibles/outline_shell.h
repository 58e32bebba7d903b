#pragma once

#include "meshes/shapes.h"

namespace fobby {

/// With back faces culled only its far side is drawn, as a black rim round whatever stands inside it.
inline mesh_data outline_shell(const mesh_data& shape) {
    return inside_out(with_alpha(painted(shape, black), 1));
}

} // namespace fobby
