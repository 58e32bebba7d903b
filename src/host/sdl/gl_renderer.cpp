#include "host/sdl/gl_renderer.h"

#include "host/sdl/fog_params.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <malloc.h>

#include <algorithm>
#include <iterator>

namespace fobby {
namespace {

constexpr double flat_depth = 16000;
constexpr double faintest_kept_alpha = 0.002; // as the shaders have it; they drop anything fainter when blending
// How far the player's shadow reaches, as the shaders have it, and a little more for rounding: across, and up from
// the feet. Below the floor, where the shader cuts it off, the headroom serves as a margin too.
constexpr float shadow_reach = 7 + 0.5F;
constexpr float shadow_headroom = 1.5F + 0.5F;
constexpr float floor_depth = 4; // the floor comes this far below the top that the player stands on
/// The canopy's shade and the fog bend so little across an edge this long that taking them at the corners and blending
/// between them is out by a level of colour or two at most.
constexpr float longest_edge_lit_by_corner = 16;
/// A draw lies wholly past the fog only if it stays this far beyond its end, which no rounding of a pixel's place can
/// cross.
constexpr float fog_margin = 1;

fragment_shader fragment_of(shader program) {
    switch (program) {
    case shader::shd_fog: return fragment_shader::shd_fog;
    case shader::shd_fog_rain: return fragment_shader::shd_fog_rain;
    case shader::fixed_function: return fragment_shader::fixed_function;
    default: return fragment_shader::shd_passthrough;
    }
}

/// How much longer the model makes a line, at most, while its axes stay square to each other.
float greatest_stretch(const glm::mat4& model) {
    return std::max(
        {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
}

/// Straight down there is no horizon to keep level, so north is at the top.
vec3 up_for(const perspective& view) {
    return vec2(view.eye) == vec2(view.target) ? vec3(0, -1, 0) : vec3(0, 0, 1);
}

void hand_back_freed_memory() {
#ifdef M_TRIM_THRESHOLD
    malloc_trim(0);
#endif
}

shared_texture image_of(const uploaded_texture* picture) {
    return picture ? static_cast<const gl_picture*>(picture)->image : nullptr;
}

/// Dropping pixels defeats the early depth test, so it is left out wherever it would change nothing: where all is
/// opaque, or where a blended shape writes no depth or has no pixel faint enough to be dropped.
bool drops_faint_pixels(const mesh_style& style, const gl_mesh& shape) {
    const auto* const surface = static_cast<const gl_picture*>(style.surface);
    const bool has_clear_texels = surface && !surface->is_opaque;
    const double faintest = double(to_rgba(style.tint, style.alpha).a) * shape.faintest / (full_level * full_level);
    if (style.blend == blending::cut_out) return faintest < 1 || has_clear_texels;
    return style.depth_write && (faintest < 2 * faintest_kept_alpha || has_clear_texels);
}

} // namespace

void gl_renderer::return_freed_memory() {
    queue.forget_unused_programs(); // those of the last room, which its first frame has not drawn with
    hand_back_freed_memory();
}

mesh gl_renderer::upload(const mesh_data& data) {
    return std::make_unique<gl_mesh>(data);
}

texture gl_renderer::load_texture(std::string_view asset, picture_use use) {
    return gl_picture::load(assets.path_of(asset), use, kept_pictures);
}

void gl_renderer::begin_frame(const frame_setup& setup) {
    queue.draw_count = 0;
    canvas.begin(setup);
    queue.clear_depth(true);
    set_viewport(rectangle::at({}, setup.screen));
    set_shader(shader::shd_passthrough, {});
}

void gl_renderer::end_frame() {
    canvas.end(queue);
    if (queue.end_frame()) hand_back_freed_memory();
    if (present) present();
}

void gl_renderer::set_viewport(const rectangle& port) {
    queue.clear_depth();
    viewport = canvas.pixels_of(port);
    glViewport(viewport.corner.x, viewport.corner.y, viewport.size.x, viewport.size.y);
    set_flat(port);
}

void gl_renderer::set_perspective(const perspective& view) {
    const auto lens = glm::perspectiveLH_NO(radians(view.view_angle), view.aspect, view.near_plane, view.far_plane);
    set_view(lens * glm::lookAtLH(view.eye, view.target, up_for(view)));
}

void gl_renderer::set_flat(const rectangle& view) {
    set_view(glm::orthoRH_NO(view.x1, view.x2, view.y2, view.y1, -flat_depth, flat_depth));
    text.grid = {.top = view.y1, .pixels_per_unit = viewport.size.y / view.height()};
}

void gl_renderer::set_shader(shader program, const shader_params& params) {
    fog_shader = fragment_of(program);
    shader_params packed = params;
    if (program == shader::fixed_function) packed.mode = draw_mode::own_light; // plain fog, in no light of the scene
    fog_params = program == shader::shd_passthrough ? glm::mat4(0) : pack_fog_params(packed);
    shaded_scene = is_lit(fog_shader) && params.mode != draw_mode::own_light;
    camera = params.camera;
    fog_end = fog_params[1].x + 1 / fog_params[1].y; // where the shaders have it, with its least thickness
    viewing_player = params.player;
    player_floor = float(params.player_floor);
}

void gl_renderer::draw(const uploaded_mesh& shape, const transform& where, const mesh_style& style) {
    const auto& own = static_cast<const gl_mesh&>(shape);
    const glm::mat4 model = where.matrix();
    const in_sight seen = in_view.sight_of(own.bounds, model);
    if (seen == in_sight::none) return;

    const mesh_placement place{model, to_rgba(style.tint, style.alpha), where.mirrors()};
    draw_state state = state_for(style, own, model);
    state.reaches_out = seen == in_sight::partly;
    if (own.buffer)
        queue.draw_buffer(state, *own.buffer, place);
    else
        queue.add(state, own.corners, place);
}

void gl_renderer::draw_triangles(std::span<const vertex> corners, const uploaded_texture* picture) {
    flat_corners.clear();
    std::ranges::transform(corners.first(corners.size() / 3 * 3), std::back_inserter(flat_corners), to_gl_vertex);
    queue.add({.variant = {.textured = picture != nullptr}, .image = image_of(picture)}, flat_corners);
}

void gl_renderer::draw_text(std::string_view line, typeface face, vec2 baseline, colour tint, double alpha) {
    text.draw(queue, line, face, baseline, to_rgba(tint, alpha));
}

void gl_renderer::set_view(const glm::mat4& view_projection) {
    queue.set_view(view_projection);
    in_view = frustum(view_projection);
}

/// The shadow lies on what is under the player's feet, from the floor below up to a little above them.
bool gl_renderer::may_lie_in_shadow(const bounding_box& box) const {
    const glm::vec3 low = box.centre - box.half_size;
    const glm::vec3 high = box.centre + box.half_size;
    const float feet = std::max(viewing_player.z, player_floor + floor_depth); // even while a step's bob dips them
    if (high.z < player_floor - shadow_headroom || low.z > feet + shadow_headroom) return false;
    const glm::vec2 apart = glm::max(glm::abs(glm::vec2(viewing_player - box.centre)) - glm::vec2(box.half_size), 0.0F);
    return glm::dot(apart, apart) < shadow_reach * shadow_reach;
}

bool gl_renderer::lies_past_fog(const bounding_box& box) const {
    const glm::vec3 apart = glm::max(glm::abs(camera - box.centre) - box.half_size, 0.0F);
    return is_lit(fog_shader) && glm::length(apart) > fog_end + fog_margin;
}

draw_state gl_renderer::state_for(const mesh_style& style, const gl_mesh& shape, const glm::mat4& model) const {
    const auto* const surface = static_cast<const gl_picture*>(style.surface);
    // What lies wholly past the fog shows nothing but its colour. Elsewhere the player's shadow is left out where it
    // cannot fall, and small facets out of its reach are lit at their corners.
    const bounding_box placed = placed_box(shape.bounds, model);
    const bool past_fog = lies_past_fog(placed);
    const bool lit = shaded_scene && !past_fog;
    const bool shadow = lit && may_lie_in_shadow(placed);
    const bool lit_by_corner =
        lit && !shadow && shape.longest_edge * greatest_stretch(model) <= longest_edge_lit_by_corner;
    const bool alpha_test = drops_faint_pixels(style, shape);
    return {.variant = {fog_shader, surface != nullptr, alpha_test, shadow, lit_by_corner, past_fog},
            .blend = style.blend,
            .culled = !style.two_sided,
            .depth_test = style.depth_test,
            .depth_write = style.depth_write,
            .image = image_of(surface),
            .sampler = sampling::ground,
            .params = fog_params};
}

} // namespace fobby
