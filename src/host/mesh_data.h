#pragma once

#include "host/colour.h"
#include "host/space.h"

#include <vector>

namespace fobby {

enum class primitive_kind { triangle_list = 4, triangle_strip = 5, triangle_fan = 6 };

struct vertex {
    vec3 position{};
    colour tint = white;
    double alpha = 1;
    vec2 uv{};
};

/// A shape on its way to the renderer. A triangle's front is the side that (b - a) x (c - a) points to.
struct mesh_data {
    primitive_kind kind = primitive_kind::triangle_list;
    std::vector<vertex> vertices;
};

} // namespace fobby
