/*
 * Draws the character, its leaf and its shadow from state that the step has left behind.
 * `move_eyelids` advances the blink once per unpaused frame, and drawing only reads it, so several
 * views can show the same player alike. Character and leaf share one pose, while the shadow is
 * placed by the floor in `fall_to`.
 */
#include "core/capabilities.h"
#include "gameplay/player.h"

namespace fobby {
namespace {

/// By player, and then eyes open, half closed and closed.
constexpr std::array<std::array<mesh_id, 3>, 2> characters{{
    {mesh_id::mod_fobby, mesh_id::mod_fobby_blink_1, mesh_id::mod_fobby_blink_2},
    {mesh_id::mod_fubbly, mesh_id::mod_fubbly_blink_1, mesh_id::mod_fubbly_blink_2},
}};

constexpr double blink_speed = 0.8;
constexpr double eyes_closed = 2;
constexpr double stretch_per_hop = 1.0 / 7;

constexpr double shadow_lift = 0.4;
constexpr double shadow_sink_in_ice = 1;
constexpr double largest_shadow = 0.5;
constexpr double smallest_shadow = 0.1;
constexpr double shadow_falloff = 64;

} // namespace

void player::move_eyelids() {
    blink_frame += blink_direction * blink_speed * game.frame_state.lag;
    // Both limits are tested before the clamp, which would hide the overshoot. At a lag of 1 the
    // frames run 0.8, 1.6, 2 (from 2.4), 1.2, 0.4, 0 (from -0.4), and there the blink stops.
    if (blink_frame > eyes_closed) blink_direction = -1;
    if (blink_frame < 0) blink_direction = 0;
    blink_frame = std::clamp(blink_frame, 0.0, eyes_closed);
}

void player::draw(const viewport& view) const {
    // In a player's own view it is the shaders that lay the shadow on the ground.
    const bool own_light = view.index == index() && fog_shader_available(game.host);
    const transform where = pose();
    draw_character(where, own_light);
    if (parachute_mode) game.render_state.mesh_draw(mesh_id::mod_leaf_parachute, where);
    if (!own_light) draw_shadow();
}

transform player::pose() const {
    // A `hop_spot` of 0.7 gives 0.1: 0.9 times as wide and 1.1 times as tall. A negative `z_hop`
    // is ignored, which keeps the model from sinking below `z`.
    const double stretch = bob.hop_spot * stretch_per_hop;
    return transform()
        .scale(1 - stretch, 1 - stretch, 1 + stretch)
        .turn(parachute_x, -parachute_y, animate_direction)
        .move(x, y, z + std::max(bob.z_hop, 0.0));
}

void player::draw_character(const transform& where, bool own_light) const {
    const auto lighting = game.render_state.with_draw_mode(own_light ? draw_mode::own_light : draw_mode::normal);
    // Rounding up shows the lids as soon as they move: 0.8 picks model 1 and 1.2 picks 2. The
    // clamp keeps this within the three models.
    const auto eyes = static_cast<std::size_t>(std::ceil(blink_frame));
    game.render_state.mesh_draw(characters.at(index()).at(eyes), where);
}

void player::draw_shadow() const {
    // Off the ice, a player standing within 0.4 of the floor gets no shadow.
    if (!on_ice && bob.z_hop <= shadow_lift && z - fall_to <= shadow_lift) return;
    const double height = z - fall_to + bob.z_hop;
    // The shadow shrinks with height: 0.5 on the floor, 0.25 at 16, and 0.1 from 25.6 upwards.
    const double size = std::clamp(largest_shadow - height / shadow_falloff, smallest_shadow, largest_shadow);
    const double level = fall_to + shadow_lift - (on_ice ? shadow_sink_in_ice : 0);
    const auto blended = game.render_state.with_alpha();
    // Lowered ice is drawn later, and below the shadow: it must still show through the shadow's soft edge.
    game.render_state.mesh_draw(mesh_id::mod_shadow,
                                transform().turn_z(animate_direction).scale(size, size, 1).move(x, y, level),
                                {.depth_write = false});
}

} // namespace fobby
