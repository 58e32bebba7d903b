#pragma once

#include <epoxy/gl.h>

namespace fobby {

/// Owns one OpenGL object. `Create` and `Destroy` are the addresses of epoxy's function pointers for its kind.
template <auto* Create, auto* Destroy>
class gl_handle {
public:
    gl_handle() { (*Create)(1, &name); }
    gl_handle(const gl_handle&) = delete;
    gl_handle& operator=(const gl_handle&) = delete;
    ~gl_handle() { (*Destroy)(1, &name); }

    operator GLuint() const { return name; } // NOLINT(google-explicit-constructor): OpenGL's calls take the name

private:
    GLuint name = 0;
};

using gl_buffer = gl_handle<&glGenBuffers, &glDeleteBuffers>;
using gl_framebuffer = gl_handle<&glGenFramebuffers, &glDeleteFramebuffers>;
using gl_renderbuffer = gl_handle<&glGenRenderbuffers, &glDeleteRenderbuffers>;
using gl_sampler = gl_handle<&glGenSamplers, &glDeleteSamplers>;
using gl_texture = gl_handle<&glGenTextures, &glDeleteTextures>;
using gl_vertex_array = gl_handle<&glGenVertexArrays, &glDeleteVertexArrays>;

} // namespace fobby
