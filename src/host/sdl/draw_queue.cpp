#include "host/sdl/draw_queue.h"

#include "host/sdl/gl_window.h"

#include <utility>

namespace fobby {
namespace {

/// A batch that fits the processor's cache is quicker than a larger one.
constexpr std::size_t most_waiting_corners = 12000;
/// A software renderer cuts a whole draw apart when one corner of it lies out of view, at a cost that grows faster
/// than the draw. So what reaches out of view goes in small batches of its own, and the rest is spared.
constexpr std::size_t most_waiting_corners_reaching_out = 1000;
/// How many corners go in each batch handed over. Fewer keep fewer triangles waiting in memory, until two players'
/// pixel threads start to wait for them.
constexpr int most_unstarted_corners = 10000;
/// Enough to keep the pixel threads fed, few enough that the triangles waiting for them stay a few megabytes.
constexpr std::size_t most_batches_in_flight = 3;
constexpr GLuint64 batch_patience = 1'000'000'000; // in nanoseconds
constexpr float ground_anisotropy = 8;
constexpr float picture_sharpening = -0.5F; // in mipmap levels

void set_up_sampler(GLuint sampler, GLint shrinking, GLint wrapping) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrapping);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrapping);
}

void switch_feature(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

void apply_raster_state(const draw_state& state, bool mirrored) {
    switch_feature(GL_BLEND, state.blend != blending::cut_out);
    const GLenum behind = state.blend == blending::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(GL_SRC_ALPHA, behind, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    switch_feature(GL_CULL_FACE, state.culled);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    // With the test switched off, OpenGL would write no depth either.
    switch_feature(GL_DEPTH_TEST, state.depth_test || state.depth_write);
    glDepthFunc(state.depth_test ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depth_write);
}

void move_corners(std::span<gl_vertex> corners, const glm::mat4& model) {
    const glm::mat4 columns = model; // a copy, which the compiler knows the corners cannot overwrite
    for (gl_vertex& corner : corners) {
        const glm::vec3 at = corner.position;
        corner.position = columns[0] * at.x + columns[1] * at.y + columns[2] * at.z + columns[3];
    }
}

void tint_corners(std::span<gl_vertex> corners, rgba tint) {
    for (gl_vertex& corner : corners) corner.tint = glm::uvec4(corner.tint) * glm::uvec4(tint) / 255U;
}

void reverse_winding(std::span<gl_vertex> corners) {
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) std::swap(corners[first], corners[first + 1]);
}

} // namespace

batches_in_flight::~batches_in_flight() {
    for (const GLsync each : fences) glDeleteSync(each);
}

void batches_in_flight::hand_over(std::size_t most) {
    fences.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    for (; fences.size() > most; fences.erase(fences.begin())) {
        glClientWaitSync(fences.front(), 0, batch_patience);
        glDeleteSync(fences.front());
    }
}

draw_queue::draw_queue(const asset_folder& assets, std::filesystem::path kept_programs)
    : shaders(assets, std::move(kept_programs)), is_software(is_software_renderer()) {
    const auto& [ground, picture, glyphs] = samplers;
    // The ground fills half the screen, and blending two mipmaps doubles what a software renderer pays for it.
    set_up_sampler(ground, is_software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT);
    set_up_sampler(picture, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
    set_up_sampler(glyphs, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glSamplerParameterf(picture, GL_TEXTURE_LOD_BIAS, picture_sharpening);
    if (!is_software && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glSamplerParameterf(ground, GL_TEXTURE_MAX_ANISOTROPY_EXT, ground_anisotropy);
}

void draw_queue::set_view(const glm::mat4& matrix) {
    if (matrix == view_projection) return;
    flush();
    view_projection = matrix;
}

void draw_queue::add(const draw_state& state, std::span<const gl_vertex> corners, const mesh_placement& place) {
    const std::size_t most_waiting = state.reaches_out ? most_waiting_corners_reaching_out : most_waiting_corners;
    if (state != waiting_state || waiting.size() > most_waiting) {
        flush();
        waiting_state = state;
    }
    const auto first_added = waiting.insert(waiting.end(), corners.begin(), corners.end());
    const std::span added(first_added, waiting.end());
    move_corners(added, place.model);
    if (place.tint != opaque_white) tint_corners(added, place.tint);
    if (place.mirrored) reverse_winding(added);
}

void draw_queue::draw_buffer(const draw_state& state, const vertex_buffer& buffer, const mesh_placement& place) {
    flush();
    submit(state, buffer, place);
}

void draw_queue::flush() {
    if (waiting.empty()) return;
    find_normals(waiting);
    stream.fill(waiting, GL_STREAM_DRAW);
    submit(waiting_state, stream, {});
    waiting.clear();
}

void draw_queue::clear_depth(bool another) {
    flush();
    if (!std::exchange(depth_written, false) && !another) return;
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void draw_queue::submit(const draw_state& state, const vertex_buffer& buffer, const mesh_placement& place) {
    use_program(state, place);
    apply_raster_state(state, place.mirrored);
    if (state.image) {
        glBindTexture(GL_TEXTURE_2D, *state.image);
        glBindSampler(0, samplers[static_cast<std::size_t>(state.sampler)]);
    }
    buffer.draw();
    depth_written |= state.depth_write;
    ++draw_count;
    if (is_software) keep_driver_busy(buffer.size());
}

/// A software renderer works through corners on our thread, and its other threads fill no pixel until they are told
/// to. Telling them as we go lets the two overlap.
void draw_queue::keep_driver_busy(int corners) {
    unstarted_corners += corners;
    if (unstarted_corners < most_unstarted_corners) return;
    unstarted_corners = 0;
    started.hand_over(most_batches_in_flight);
}

void draw_queue::use_program(const draw_state& state, const mesh_placement& place) {
    shader_program& program = shaders.program_for(state.variant);
    if (&program != std::exchange(program_in_use, &program)) glUseProgram(program.name);
    program.view_projection.set(view_projection);
    program.model.set(place.model);
    program.tint.set(glm::vec4(place.tint) / 255.0F);
    program.params.set(state.params);
    program.cut_out.set(state.blend == blending::cut_out ? 1 : 0);
    program.additive.set(state.blend == blending::additive ? 1 : 0);
}

} // namespace fobby
