#pragma once

#include "core/mesh_id.h"
#include "host/renderer.h"

#include <array>

// A mesh is filled as `mesh_data`, frozen by `mesh_end`, drawn by `render_state::mesh_draw`, and freed with its handle.

namespace fobby {

inline mesh_data mesh_begin(primitive_kind kind) {
    return {.kind = kind};
}

inline void mesh_vertex_colour(mesh_data& data, vec3 position, colour tint, double alpha = 1) {
    data.vertices.push_back({position, tint, alpha});
}

inline mesh mesh_end(renderer& target, const mesh_data& data) {
    return target.upload(data);
}

/// A fan whose colours go round from the corner (x1, y1) by way of (x2, y1).
inline mesh_data rectangle_colour_create(const rectangle& box, const std::array<colour, 4>& tints, double z = 0) {
    mesh_data data = mesh_begin(primitive_kind::triangle_fan);
    mesh_vertex_colour(data, {box.x1, box.y1, z}, tints[0]);
    mesh_vertex_colour(data, {box.x2, box.y1, z}, tints[1]);
    mesh_vertex_colour(data, {box.x2, box.y2, z}, tints[2]);
    mesh_vertex_colour(data, {box.x1, box.y2, z}, tints[3]);
    return data;
}

/// The game-wide meshes. A room builds those that it needs; the rest are empty.
class mesh_handles {
public:
    mesh& operator[](mesh_id id) { return meshes.at(static_cast<std::size_t>(id)); }
    const mesh& operator[](mesh_id id) const { return meshes.at(static_cast<std::size_t>(id)); }

private:
    std::array<mesh, mesh_count> meshes;
};

} // namespace fobby
