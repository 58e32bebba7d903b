/*
 * Wobbles the flower's head: bounce() restarts the timeline, advance_timeline() picks the current
 * shake, step() adds it to the scale, and draw() applies the result.
 */
#include "gameplay/mechanisms/bouncy_flower.h"

namespace fobby {
namespace {

constexpr std::array shakes{0.2, -0.2, 0.15, -0.15, 0.1, -0.1, -0.05, 0.0};

} // namespace

bouncy_flower::bouncy_flower(fobby::game& game, const placement& place)
    : flower(game, place, swept::when_anything_moves), wobble(shakes.size()) {}

void bouncy_flower::advance_timeline() {
    wobble.paused = game.pause_state.pause;
    if (const auto moment = wobble.advance()) shake = shakes.at(*moment);
}

void bouncy_flower::step() {
    // With one step per entry the scale goes 1.2, 1, 1.15, 1, 1.1, 1, 0.95; the closing 0.0 then
    // restores exactly 1.
    if (!game.pause_state.pause) jiggle = shake != 0 ? jiggle + shake : 1;
}

void bouncy_flower::draw(const viewport& view) const {
    const transform pose = transform().scale(x_scale, y_scale, jiggle).turn_z(direction);
    draw_flower(view, {mesh_id::mod_red_flower, mesh_id::mod_red_flower_transparent}, pose);
}

} // namespace fobby
