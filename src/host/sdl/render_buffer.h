#pragma once

#include "host/sdl/gl_picture.h"

#include <glm/vec2.hpp>

namespace fobby {

/// A rectangle of pixels, measured as OpenGL does from the bottom left.
struct pixel_area {
    glm::ivec2 corner{};
    glm::ivec2 size{};
};

/// Colour, and depth unless it is only copied to, away from any window.
class render_buffer {
public:
    /// With smooth edges it is multisampled, has no `image`, and must be copied before it can be read.
    render_buffer(glm::ivec2 size, bool smooth_edges, bool with_depth = true);

    void copy_to(GLuint destination, glm::ivec2 corner = {}) const;

    const glm::ivec2 size;
    gl_framebuffer framebuffer;
    shared_texture image;

private:
    void attach_storage(GLuint storage, GLenum attachment, GLenum format, int samples) const;
    void attach_image();

    gl_renderbuffer colour_samples;
    gl_renderbuffer depth;
};

} // namespace fobby
