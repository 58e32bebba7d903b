#pragma once

#include "host/mesh_data.h"
#include "host/sdl/gl_handles.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <span>

namespace fobby {

using rgba = glm::u8vec4;

inline constexpr int full_level = 255;
inline constexpr rgba opaque_white{full_level};

rgba to_rgba(colour tint, double alpha);

/// A vertex as OpenGL is given it.
struct gl_vertex {
    glm::vec3 position;
    rgba tint;
    glm::vec2 uv;
    glm::vec3 normal{}; ///< of its triangle, at any length
};

gl_vertex to_gl_vertex(const vertex& corner);

/// Gives the corners of a list of triangles their normals.
void find_normals(std::span<gl_vertex> corners);

/// A list of triangles in OpenGL's keeping.
class vertex_buffer {
public:
    vertex_buffer();

    void fill(std::span<const gl_vertex> corners, GLenum usage);
    void draw() const;
    int size() const { return corner_count; }

private:
    gl_vertex_array layout;
    gl_buffer storage;
    GLsizei corner_count = 0;
};

} // namespace fobby
