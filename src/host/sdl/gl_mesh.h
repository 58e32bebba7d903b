#pragma once

#include "host/renderer.h"
#include "host/sdl/frustum.h"
#include "host/sdl/vertex_buffer.h"

#include <optional>
#include <vector>

namespace fobby {

/// A small mesh stays in our memory, to be merged with its neighbours; a large one is worth a draw of its own.
struct gl_mesh final : uploaded_mesh {
    explicit gl_mesh(const mesh_data& data);

    std::vector<gl_vertex> corners; // three to a triangle; empty when there is a `buffer`
    std::optional<vertex_buffer> buffer;
    bounding_box bounds;
    rgba::value_type faintest = full_level; // the lowest alpha of its corners
    float longest_edge = 0;                 // of all its triangles
};

} // namespace fobby
