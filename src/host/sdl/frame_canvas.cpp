/*
 * Chooses the framebuffer that a frame is drawn on and brings the result to the target. `begin`
 * sizes the surfaces, clears the bars and the background and leaves the chosen framebuffer bound;
 * `end` flushes the queue, resolves the smooth surface into the plain one, and copies that to the
 * target or draws it with the picture settings. `pixels_of` relies on the layout that `begin`
 * worked out, so it must come after it.
 */
#include "host/sdl/frame_canvas.h"

#include "host/sdl/quad.h"

#include <glm/common.hpp>

namespace fobby {
namespace {

constexpr float neutral_setting = 5;

pixel_area whole_pixels(const rectangle& area) {
    const rectangle whole = area.rounded();
    return {glm::ivec2(whole.corner()), glm::ivec2(whole.size())};
}

/// Whole pixels of a target, counted from its top, as OpenGL counts them: from its bottom.
pixel_area from_bottom(const rectangle& area, glm::ivec2 target) {
    // The lower edge becomes the corner: in a target 1080 high, an area that ends 1020 from the
    // top starts 60 from the bottom.
    return {glm::ivec2(area.x1, target.y - area.y2), glm::ivec2(area.size())};
}

glm::mat4 picture_params(int code) {
    // Each decimal digit is one setting, counted from the neutral 5: the code 573 gives 0, 2 and
    // -2.
    glm::mat4 params(0);
    params[0] = glm::vec4(glm::vec3(code / 100, code / 10 % 10, code % 10) - neutral_setting, 0);
    return params;
}

void keep_sized(std::optional<render_buffer>& buffer, bool wanted, glm::ivec2 size, bool smooth_edges,
                bool with_depth = true) {
    if (!wanted)
        buffer.reset();
    else if (!buffer || buffer->size != size)
        buffer.emplace(size, smooth_edges, with_depth);
}

void fill_framebuffer(colour fill, float alpha) {
    const glm::vec3 level = glm::vec3(fill.red, fill.green, fill.blue) / 255.0F;
    glClearColor(level.r, level.g, level.b, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

void frame_canvas::begin(const frame_setup& wanted) {
    setup = wanted;
    // `pixels_of` divides by this size, so it must not be zero.
    setup.screen = glm::max(setup.screen, 1.0);
    shown = from_bottom(fit_screen_on_pixels(setup.screen, target.size), target.size);
    // Smooth edges count here too, so a smooth surface has a plain one beside it, and `end` need
    // only ask for the plain one.
    const bool indirect = setup.surface || target.smooth_edges || setup.picture_code != neutral_picture_code;
    keep_sized(surface, indirect, shown.size, false, !target.smooth_edges); // else only the smooth one is drawn on
    keep_sized(smooth_surface, target.smooth_edges, shown.size, true);

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (shown.size != target.size) fill_framebuffer(black, target.background_alpha);
    if (surface) glBindFramebuffer(GL_FRAMEBUFFER, (smooth_surface ? smooth_surface : surface)->framebuffer);
    fill_background();
}

void frame_canvas::end(draw_queue& queue) {
    // The waiting triangles belong to the framebuffer that is still bound, so they must be drawn
    // before anything is copied from it.
    queue.flush();
    if (!surface) return;
    if (smooth_surface) smooth_surface->copy_to(surface->framebuffer);
    if (setup.picture_code == neutral_picture_code)
        surface->copy_to(target.framebuffer, shown.corner);
    else
        adjust_picture(queue);
}

pixel_area frame_canvas::pixels_of(const rectangle& port) const {
    const vec2 scale = vec2(shown.size) / setup.screen;
    // A surface is only as large as the shown part, so the bars count only when drawing straight
    // on the target. With a screen 480 high shown at double size from corner (320, 60), a port
    // with `x1` 100 and `y2` 240 starts at (520, 540) there, and at (200, 480) on a surface.
    const vec2 origin = surface ? glm::ivec2() : shown.corner;
    const vec2 bottom_left(port.x1, setup.screen.y - port.y2);
    return whole_pixels(rectangle::at(origin + bottom_left * scale, port.size() * scale));
}

void frame_canvas::fill_background() const {
    const pixel_area screen = pixels_of(rectangle::at({}, setup.screen));
    // glClear ignores the viewport, and only the scissor keeps it off the bars. Left on, the
    // scissor would cut later clears and draws as well.
    glEnable(GL_SCISSOR_TEST);
    glScissor(screen.corner.x, screen.corner.y, screen.size.x, screen.size.y);
    fill_framebuffer(setup.background, target.background_alpha);
    glDisable(GL_SCISSOR_TEST);
}

void frame_canvas::adjust_picture(draw_queue& queue) const {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(shown.corner.x, shown.corner.y, shown.size.x, shown.size.y);
    const draw_state state{.variant = {fragment_shader::shd_app_surface},
                           .blend = blending::cut_out,
                           .image = surface->image,
                           .params = picture_params(setup.picture_code)};
    // The quad's corners, from -1 to 1, already are clip coordinates and fill the viewport.
    queue.set_view(glm::mat4(1));
    queue.add(state, quad({-1, -1, 1, 1}, rectangle::at({}, shown.size)));
    queue.flush();
}

} // namespace fobby
