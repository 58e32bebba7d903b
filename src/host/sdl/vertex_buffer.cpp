#include "host/sdl/vertex_buffer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstddef>

namespace fobby {
namespace {

void describe_attribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer
    glVertexAttribPointer(location, components, type, GL_TRUE, sizeof(gl_vertex), reinterpret_cast<void*>(offset));
}

} // namespace

rgba to_rgba(colour tint, double alpha) {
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
        a.normal = b.normal = c.normal = glm::cross(b.position - a.position, c.position - a.position);
    }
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

void vertex_buffer::draw() const {
    glBindVertexArray(layout);
    glDrawArrays(GL_TRIANGLES, 0, corner_count);
}

} // namespace fobby
