/*
 * Keeps a leaf swaying and bobbing at a fixed height until it is taken, then leaves it undrawn
 * until a timer brings it back. The sway and the bob start at random points, so neighbouring
 * leaves move out of step.
 */
#include "gameplay/mechanisms/leaf_parachute.h"

#include "gameplay/ambient.h"

namespace fobby {
namespace {

constexpr int return_timer = 0;
constexpr double time_gone = 60; // in 1/30 s

constexpr double usual_height = 33;
constexpr double hover = 10;
constexpr double widest_sway = 20; // degrees
constexpr double highest_bob = 2;
constexpr double bob_speed = 0.25; // per 1/30 s

} // namespace

leaf_parachute::leaf_parachute(fobby::game& game, const placement& place)
    : world_object(game, place, footprint_shape::centred(24, 24), swept::when_cameras_move) {
    z = usual_height;
    rotation.value = game.random.between(-widest_sway, widest_sway);
    extra_z.value = game.random.between(-highest_bob, highest_bob);
}

void leaf_parachute::take() {
    disabled = true;
    // Dividing by the lag turns thirtieths of a second into frames: at a lag of 0.5 it is 120.
    set_timer(return_timer, time_gone / game.frame_state.lag);
}

void leaf_parachute::step() {
    if (!visible || ambient_frozen(game)) return;
    rotation.advance(game.frame_state.lag, widest_sway);
    extra_z.advance(bob_speed * game.frame_state.lag, highest_bob);
}

void leaf_parachute::swing::advance(double amount, double limit) {
    value += amount * way;
    // The way comes from the side it is on, not from a flip. After 20.5 with a limit of 20, a
    // short frame may leave it at 20.2, where a flip would send it outwards again.
    if (std::abs(value) > limit) way = -std::copysign(1, value);
}

void leaf_parachute::draw(const viewport& view) const {
    if (!seen_in(view) || disabled) return;
    const transform swayed = transform().turn_y(rotation.value).turn_z(angle);
    game.render_state.mesh_draw(mesh_id::mod_leaf_floating, swayed.move(x, y, z + hover + extra_z.value));
}

} // namespace fobby
