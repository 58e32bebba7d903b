#pragma once

#include "host/rectangle.h"
#include "host/sdl/vertex_buffer.h"

#include <array>

namespace fobby {

/// The two triangles that show the part `uv` of a texture over `area`.
inline std::array<gl_vertex, 6> quad(const rectangle& area, const rectangle& uv, rgba tint = opaque_white) {
    const gl_vertex top_left{{area.x1, area.y1, 0}, tint, {uv.x1, uv.y1}};
    const gl_vertex top_right{{area.x2, area.y1, 0}, tint, {uv.x2, uv.y1}};
    const gl_vertex bottom_right{{area.x2, area.y2, 0}, tint, {uv.x2, uv.y2}};
    const gl_vertex bottom_left{{area.x1, area.y2, 0}, tint, {uv.x1, uv.y2}};
    return {top_left, top_right, bottom_right, top_left, bottom_right, bottom_left};
}

} // namespace fobby
