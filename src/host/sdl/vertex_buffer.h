#pragma once

#include "host/mesh_data.h"
#include "host/sdl/gl_handles.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <optional>
#include <span>
#include <vector>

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

/// Triangles that share their corners, by number.
struct shared_corners {
    std::vector<gl_vertex> vertices;
    std::vector<GLuint> order; // three to a triangle
};

/// Shares the alike corners of a list of triangles that have their normals. A triangle takes its light from its last
/// corner alone, so a corner may be last only in triangles that face its way, and gets a twin where none is free.
shared_corners share_corners(std::span<const gl_vertex> corners);

/// A list of triangles in OpenGL's keeping.
class vertex_buffer {
public:
    vertex_buffer();

    void fill(std::span<const gl_vertex> corners, GLenum usage);
    /// For a shape that is drawn often: a software renderer then works out each shared corner only once.
    void fill(const shared_corners& shape);
    void draw() const;
    int size() const { return corner_count; }

private:
    gl_vertex_array layout;
    gl_buffer storage;
    std::optional<gl_buffer> order;
    GLsizei corner_count = 0;
};

} // namespace fobby
