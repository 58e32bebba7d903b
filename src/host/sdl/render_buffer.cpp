/*
 * Builds a framebuffer whose colour is either multisampled storage or a texture, and blits it
 * elsewhere. The attach functions work on whatever is bound to GL_FRAMEBUFFER, so the constructor
 * binds first. Construction and copying both leave their bindings changed.
 */
#include "host/sdl/render_buffer.h"

namespace fobby {
namespace {

constexpr int smoothing_samples = 4;

} // namespace

render_buffer::render_buffer(glm::ivec2 size, bool smooth_edges, bool with_depth) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Depth takes the same sample count as the colour, or the framebuffer would be incomplete; 0
    // means plain storage.
    if (with_depth)
        attach_storage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, smooth_edges ? smoothing_samples : 0);
    if (smooth_edges)
        attach_storage(colour_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, smoothing_samples);
    else
        attach_image();
}

void render_buffer::copy_to(GLuint destination, glm::ivec2 corner) const {
    // Same size as the source, as resolving samples requires: corner (10, 20) with size (640, 480)
    // ends at (650, 500).
    const glm::ivec2 end = corner + size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void render_buffer::attach_storage(GLuint storage, GLenum attachment, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

void render_buffer::attach_image() {
    image = std::make_shared<gl_texture>();
    glBindTexture(GL_TEXTURE_2D, *image);
    // Only level 0 exists, and a mipmapping filter would otherwise find the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *image, 0);
}

} // namespace fobby
