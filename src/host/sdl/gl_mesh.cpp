/*
 * Turns a mesh of any primitive kind into a plain triangle list, measures it, and decides where it
 * lives. A small mesh keeps its corners in memory, to be batched with others; a larger one gets
 * normals and shared corners, goes into a vertex buffer, and gives its corners up.
 */
#include "host/sdl/gl_mesh.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace fobby {
namespace {

/// Above this, moving the corners ourselves takes longer than a separate draw does.
constexpr std::size_t most_batched_corners = 256;

/// Where in a run of vertices the corners of a triangle are, in the order that keeps its front.
std::array<std::size_t, 3> triangle_corners(primitive_kind kind, std::size_t triangle) {
    if (kind == primitive_kind::triangle_list) return {3 * triangle, 3 * triangle + 1, 3 * triangle + 2};
    if (kind == primitive_kind::triangle_fan) return {0, triangle + 1, triangle + 2};
    const std::size_t odd = triangle % 2;
    // Every second triangle of a strip is wound the other way, so its first two corners are
    // swapped: triangle 0 is 0, 1, 2 and triangle 1 is 2, 1, 3.
    return {triangle + odd, triangle + 1 - odd, triangle + 2};
}

std::vector<gl_vertex> triangle_list_of(const mesh_data& data) {
    std::vector<gl_vertex> corners;
    for (std::size_t triangle = 0;; ++triangle) {
        const auto places = triangle_corners(data.kind, triangle);
        // The last place is the highest of the three for each kind, so it alone needs the test.
        // Vertices left over are dropped: a list of 7 gives two triangles.
        if (places.back() >= data.vertices.size()) break;
        for (const std::size_t place : places) corners.push_back(to_gl_vertex(data.vertices[place]));
    }
    corners.shrink_to_fit();
    return corners;
}

rgba::value_type faintest_of(std::span<const gl_vertex> corners) {
    // A mesh without corners counts as fully opaque.
    rgba::value_type faintest = full_level;
    for (const gl_vertex& corner : corners) faintest = std::min(faintest, corner.tint.a);
    return faintest;
}

float longest_edge_of(std::span<const gl_vertex> corners) {
    float longest = 0;
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
        const glm::vec3 a = corners[first].position;
        const glm::vec3 b = corners[first + 1].position;
        const glm::vec3 c = corners[first + 2].position;
        longest = std::max({longest, glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    }
    return longest;
}

bounding_box bounds_of(std::span<const gl_vertex> corners) {
    if (corners.empty()) return {};
    glm::vec3 low = corners.front().position;
    glm::vec3 high = low;
    for (const gl_vertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    return {(low + high) / 2.0F, (high - low) / 2.0F};
}

} // namespace

// The measures read `corners`, so the class must declare that member before them; members are
// initialised in the order of declaration, not of this list.
gl_mesh::gl_mesh(const mesh_data& data)
    : corners(triangle_list_of(data)), bounds(bounds_of(corners)), faintest(faintest_of(corners)),
      longest_edge(longest_edge_of(corners)) {
    if (corners.size() <= most_batched_corners) return;
    find_normals(corners);
    buffer.emplace().fill(share_corners(corners));
    // Assigning an empty vector gives the memory back, where `clear` would keep it. The measures
    // were taken before this.
    corners = std::vector<gl_vertex>();
}

} // namespace fobby
