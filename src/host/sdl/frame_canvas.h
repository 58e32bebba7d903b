#pragma once

#include "host/sdl/draw_queue.h"
#include "host/sdl/render_buffer.h"

#include <optional>

namespace fobby {

/// Where finished frames go: a window's own framebuffer, or one that stands in for it.
struct frame_target {
    GLuint framebuffer = 0;
    glm::ivec2 size{1};
    bool smooth_edges = false;
    float background_alpha = 1;
};

/// What a frame is drawn on: the target itself between its black bars, or the frame surface, when the game asks for
/// that or when smooth edges or the picture settings need the whole frame before it is shown.
class frame_canvas {
public:
    void begin(const frame_setup& wanted);
    void end(draw_queue& queue);
    /// The pixels under a part of the game screen.
    pixel_area pixels_of(const rectangle& port) const;

    frame_target target;

private:
    void fill_background() const;
    void adjust_picture(draw_queue& queue) const;

    frame_setup setup;
    pixel_area shown; // the game screen in the target
    std::optional<render_buffer> surface;
    std::optional<render_buffer> smooth_surface;
};

} // namespace fobby
