#pragma once

#include "host/renderer.h"
#include "host/sdl/frame_canvas.h"
#include "host/sdl/frustum.h"
#include "host/sdl/gl_mesh.h"
#include "host/sdl/typesetter.h"

#include <filesystem>
#include <functional>

namespace fobby {

/// Draws with the OpenGL context that is current.
class gl_renderer final : public renderer {
public:
    /// Linked shaders and coded pictures are kept in `cache` from one start to the next, where it is given.
    gl_renderer(asset_folder folder, const std::filesystem::path& cache)
        : assets(std::move(folder)), queue(assets, cache), kept_pictures(cache) {}

    mesh upload(const mesh_data& data) override;
    texture load_texture(std::string_view asset, picture_use use) override;

    void begin_frame(const frame_setup& setup) override;
    void end_frame() override;
    void return_freed_memory() override;

    void set_viewport(const rectangle& port) override;
    void set_perspective(const perspective& view) override;
    void set_flat(const rectangle& view) override;
    void set_shader(shader program, const shader_params& params) override;

    void draw(const uploaded_mesh& shape, const transform& where, const mesh_style& style) override;
    void draw_triangles(std::span<const vertex> corners, const uploaded_texture* picture) override;
    void draw_text(std::string_view line, typeface face, vec2 baseline, colour tint, double alpha) override;
    double text_width(std::string_view line, typeface face) override { return text.width(line, face); }

    /// Links every shader into the cache now, rather than over the first frames.
    void keep_every_program() { queue.keep_every_program(); }
    /// Holds from the next frame on.
    void set_target(const frame_target& target) { canvas.target = target; }
    /// How many times OpenGL was asked to draw since the last frame began.
    int draw_count() const { return queue.draw_count; }
    /// Empty unless a shader or a font is unusable.
    const std::string& failure() const { return queue.failure().empty() ? text.failure() : queue.failure(); }

    /// Called with each finished frame on the target.
    std::function<void()> present;

private:
    void set_view(const glm::mat4& view_projection);
    bool may_lie_in_shadow(const bounding_box& box) const;
    bool lies_past_fog(const bounding_box& box) const;
    draw_state state_for(const mesh_style& style, const gl_mesh& shape, const glm::mat4& model) const;

    asset_folder assets;
    draw_queue queue;
    std::filesystem::path kept_pictures;
    typesetter text{assets};
    frame_canvas canvas;
    frustum in_view;
    pixel_area viewport;
    fragment_shader fog_shader = fragment_shader::shd_passthrough;
    glm::mat4 fog_params{0};
    bool shaded_scene = false; // the canopy and the viewing player cast their shade
    glm::vec3 camera{};
    float fog_end = 0;
    glm::vec3 viewing_player{};
    float player_floor = 0;
    std::vector<gl_vertex> flat_corners; // kept for its capacity
};

} // namespace fobby
