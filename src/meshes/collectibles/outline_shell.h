#pragma once

#include "meshes/shapes.h"

#include <utility>

namespace fobby {

/// With back faces culled only its far side is drawn, as a black rim round whatever stands inside it. Each triangle
/// (a, b, c) of a list turns into (c, b, a).
inline mesh_data outline_shell(const mesh_data& shape) {
    mesh_data shell = with_alpha(painted(shape, black), 1);
    if (shell.kind != primitive_kind::triangle_list) return inside_out(std::move(shell));
    for (std::size_t last = 2; last < shell.vertices.size(); last += 3)
        std::swap(shell.vertices[last - 2], shell.vertices[last]);
    return shell;
}

} // namespace fobby
