#pragma once

#include "host/sdl/gl_picture.h"
#include "host/sdl/shader_library.h"
#include "host/sdl/vertex_buffer.h"

#include <filesystem>
#include <vector>

namespace fobby {

enum class sampling { ground, picture, glyphs };

/// All that two draws must agree on to become one.
struct draw_state {
    shader_variant variant;
    blending blend = blending::alpha;
    bool culled = false;
    bool depth_test = false;
    bool depth_write = false;
    shared_texture image;
    sampling sampler = sampling::picture;
    glm::mat4 params{0};
    bool reaches_out = false; // some of it may lie out of view, where the triangles must be cut

    bool operator==(const draw_state&) const = default;
};

/// Where one copy of a mesh goes, and in what colour.
struct mesh_placement {
    glm::mat4 model{1};
    rgba tint = opaque_white;
    bool mirrored = false; // its triangles are wound back, so that the outside stays the front
};

/// The batches of triangles that a software renderer has been handed and not yet finished, oldest first. It keeps
/// its own copy of each triangle until then, so a frame that runs ahead of its pixel threads would pile them up.
class batches_in_flight {
public:
    batches_in_flight() = default;
    batches_in_flight(const batches_in_flight&) = delete;
    batches_in_flight& operator=(const batches_in_flight&) = delete;
    ~batches_in_flight();

    /// Hands over what has been drawn since the last batch, then waits until no more than `most` are unfinished.
    void hand_over(std::size_t most);

private:
    // A handful. A deque, for ever pushed at the back and popped at the front, would now and then take a fresh block
    // from the heap.
    std::vector<GLsync> fences;
};

/// The one place that draws. A separate draw is dear, above all on a software renderer, so consecutive triangles of
/// the same state wait here and go together; their order is never changed.
class draw_queue {
public:
    draw_queue(const asset_folder& assets, std::filesystem::path kept_programs);

    void set_view(const glm::mat4& matrix);
    void add(const draw_state& state, std::span<const gl_vertex> corners, const mesh_placement& place = {});
    void draw_buffer(const draw_state& state, const vertex_buffer& buffer, const mesh_placement& place);
    /// Draws what waits. Needed before OpenGL is told anything that would change how it comes out.
    void flush();
    /// Costs nothing when nothing has been written since the last time, unless the depth buffer is `another`.
    void clear_depth(bool another = false);

    /// After the last draw of a frame. True where it let go of the shader compiler, which leaves freed memory to hand
    /// back.
    bool end_frame() { return shaders.end_frame(); }
    /// Links every shader into the kept folder now, rather than over the first frames.
    void keep_every_program() { shaders.keep_every_variant(); }
    /// Lets go of the programs that the last frame did not draw with.
    void forget_unused_programs() {
        shaders.forget_unused();
        program_in_use = nullptr;
    }

    const std::string& failure() const { return shaders.failure(); }

    int draw_count = 0;

private:
    void submit(const draw_state& state, const vertex_buffer& buffer, const mesh_placement& place);
    void keep_driver_busy(int corners);
    void use_program(const draw_state& state, const mesh_placement& place);

    shader_library shaders;
    const shader_program* program_in_use = nullptr;
    std::array<gl_sampler, 3> samplers; // by `sampling`
    vertex_buffer stream;
    glm::mat4 view_projection{1};
    draw_state waiting_state;
    std::vector<gl_vertex> waiting;
    bool depth_written = true;
    bool is_software;
    int unstarted_corners = 0;
    batches_in_flight started;
};

} // namespace fobby
