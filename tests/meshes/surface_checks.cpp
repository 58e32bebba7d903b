/*
 * Measures a mesh by its bare triangles. Each check goes through one conversion to a triangle
 * list, so strips and fans are judged as lists are.
 */
#include "meshes/surface_checks.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <map>

namespace fobby {

namespace {

using triangle = std::array<vec3, 3>;
using grid_point = std::array<long, 3>;

std::vector<triangle> triangles(const mesh_data& mesh) {
    const contour at = as_triangle_list(mesh).vertices;
    std::vector<triangle> found;
    for (std::size_t i = 2; i < at.size(); i += 3)
        found.push_back({at[i - 2].position, at[i - 1].position, at[i].position});
    return found;
}

// Corners that differ by a rounding error must still be equal as map keys, so places are snapped
// to steps of 1/4096.
grid_point welded(vec3 point) {
    const vec3 steps = point * 4096.0;
    return {std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
}

} // namespace

int degenerate_triangles(const mesh_data& mesh) {
    int count = 0;
    for (const auto& [a, b, c] : triangles(mesh)) count += glm::length(glm::cross(b - a, c - a)) < 1e-6;
    return count;
}

int triangles_facing(const mesh_data& mesh, vec3 direction) {
    int count = 0;
    for (const auto& [a, b, c] : triangles(mesh)) count += glm::dot(glm::cross(b - a, c - a), direction) > 1e-9;
    return count;
}

int open_edges(const mesh_data& mesh) {
    std::map<std::array<grid_point, 2>, int> unmatched;
    for (const triangle& corners : triangles(mesh)) {
        for (int i = 0; i < 3; ++i) {
            const grid_point from = welded(corners[i]);
            const grid_point to = welded(corners[(i + 1) % 3]);
            // A neighbour that runs the edge the other way brings both counts back to zero. A lone
            // edge leaves +1 and -1, of which only the +1 is counted below.
            ++unmatched[{from, to}];
            --unmatched[{to, from}];
        }
    }
    int count = 0;
    for (const auto& [edge, surplus] : unmatched) count += std::max(surplus, 0);
    return count;
}

// Adds up signed tetrahedra between the origin and each triangle; what lies outside the surface
// cancels only if it is closed.
double enclosed_volume(const mesh_data& mesh) {
    double volume = 0;
    for (const auto& [a, b, c] : triangles(mesh)) volume += glm::dot(a, glm::cross(b, c)) / 6;
    return volume;
}

} // namespace fobby
