/*
 * Prepares triangles for OpenGL and draws them, either as a plain list or with shared corners
 * picked by number. Normals are found first, because sharing relies on them: corners are merged
 * when all but their normals agree, and each triangle is then turned so that its last corner
 * carries its normal. A buffer describes its vertex layout once, when it is made, and later fills
 * replace only the contents. Drawing expects the program to be in use already.
 */
#include "host/sdl/vertex_buffer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <unordered_map>

namespace fobby {
namespace {

void describe_attribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    // The pointer call also records the buffer bound to GL_ARRAY_BUFFER at that moment. Bytes
    // arrive in the shader as 0 to 1, and floats are unaffected by the GL_TRUE.
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer
    glVertexAttribPointer(location, components, type, GL_TRUE, sizeof(gl_vertex), reinterpret_cast<void*>(offset));
}

/// All of a corner but its normal.
std::string_view likeness(const gl_vertex& corner) {
    // Relies on the normal being the last member. The comparison is by bytes, so 0.0 and -0.0
    // count as different.
    return {reinterpret_cast<const char*>(&corner), offsetof(gl_vertex, normal)};
}

// Builds the shared shape one triangle at a time. A vertex that lights no triangle yet may be
// given any normal; once it lights one, its normal is fixed.
class corner_sharing {
public:
    void add(std::span<const gl_vertex, 3> triangle) {
        std::array<GLuint, 3> numbers{number_of(triangle[0]), number_of(triangle[1]), number_of(triangle[2])};
        const std::size_t last = choose_last(numbers, triangle);
        shape.vertices[numbers[last]].normal = triangle[0].normal;
        lights[numbers[last]] = true;
        // Rotates the corners so that the chosen one comes last, which keeps the winding: with
        // corner 1 chosen, the order is 2, 0, 1.
        for (std::size_t step = 1; step <= numbers.size(); ++step)
            shape.order.push_back(numbers[(last + step) % numbers.size()]);
    }

    shared_corners shape;

private:
    GLuint number_of(const gl_vertex& corner) {
        // The number is taken before the vertex is added, so it is the index that the new vertex
        // is about to get.
        const auto [found, is_new] =
            by_likeness.try_emplace(likeness(corner), static_cast<GLuint>(shape.vertices.size()));
        if (is_new) new_vertex(corner);
        return found->second;
    }

    /// Which corner lights the triangle. The last one if it may, so that a triangle that shares nothing keeps its
    /// order, and otherwise a new twin of it.
    std::size_t choose_last(std::array<GLuint, 3>& numbers, std::span<const gl_vertex, 3> triangle) {
        // Lengths grow with a triangle's area, so only directions are compared. A triangle without
        // area has no direction and equals nothing, so it needs a corner that lights no other.
        const glm::vec3 facing = glm::normalize(triangle[0].normal);
        for (const std::size_t corner : std::array<std::size_t, 3>{2, 1, 0})
            if (may_light(numbers[corner], facing)) return corner;
        // The twin is not entered in the map, so later triangles still find the first vertex of
        // that likeness.
        numbers[2] = new_vertex(triangle[2]);
        return 2;
    }

    GLuint new_vertex(const gl_vertex& corner) {
        shape.vertices.push_back(corner);
        lights.push_back(false);
        return static_cast<GLuint>(shape.vertices.size() - 1);
    }

    bool may_light(GLuint number, glm::vec3 facing) const {
        return !lights[number] || glm::normalize(shape.vertices[number].normal) == facing;
    }

    std::unordered_map<std::string_view, GLuint> by_likeness; // looks into the triangles being shared
    std::vector<bool> lights; // by vertex: whether some triangle takes its light from it
};

} // namespace

rgba to_rgba(colour tint, double alpha) {
    // An alpha that is negative or not a number gives 0, and one above 1 gives 255; 0.5 gives 128.
    const double level = alpha > 0 ? std::min(alpha, 1.0) * full_level : 0;
    return {tint.red, tint.green, tint.blue, std::lround(level)};
}

gl_vertex to_gl_vertex(const vertex& corner) {
    return {corner.position, to_rgba(corner.tint, corner.alpha), corner.uv};
}

void find_normals(std::span<gl_vertex> corners) {
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
        gl_vertex& a = corners[first];
        gl_vertex& b = corners[first + 1];
        gl_vertex& c = corners[first + 2];
        // Points by the winding of the corners, with a length of twice the triangle's area. One or
        // two corners left over at the end are not touched.
        a.normal = b.normal = c.normal = glm::cross(b.position - a.position, c.position - a.position);
    }
}

shared_corners share_corners(std::span<const gl_vertex> corners) {
    // Its map looks into `corners`, which must stay in place until the loop ends; the shape
    // returned holds copies.
    corner_sharing sharing;
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) sharing.add(corners.subspan(first).first<3>());
    return std::move(sharing.shape);
}

vertex_buffer::vertex_buffer() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, storage);
    describe_attribute(0, 3, GL_FLOAT, offsetof(gl_vertex, position));
    describe_attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(gl_vertex, tint));
    describe_attribute(2, 2, GL_FLOAT, offsetof(gl_vertex, uv));
    describe_attribute(3, 3, GL_FLOAT, offsetof(gl_vertex, normal));
}

void vertex_buffer::fill(std::span<const gl_vertex> corners, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, storage);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size_bytes()), corners.data(), usage);
    corner_count = static_cast<GLsizei>(corners.size());
}

void vertex_buffer::fill(const shared_corners& shape) {
    fill(shape.vertices, GL_STATIC_DRAW);
    // The element buffer binding belongs to the bound vertex array, so the layout has to be bound
    // before it.
    glBindVertexArray(layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, order.emplace());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(shape.order).size_bytes()),
                 shape.order.data(), GL_STATIC_DRAW);
    // Replaces the number of vertices that the other fill left here, as an indexed draw counts
    // entries of the order.
    corner_count = static_cast<GLsizei>(shape.order.size());
}

void vertex_buffer::draw() const {
    glBindVertexArray(layout);
    if (order)
        glDrawElements(GL_TRIANGLES, corner_count, GL_UNSIGNED_INT, nullptr);
    else
        glDrawArrays(GL_TRIANGLES, 0, corner_count);
}

} // namespace fobby
