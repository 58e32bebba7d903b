/*
 * Throws out a fragment of random proportions that slows, sinks and shrinks until it is destroyed.
 * The speed is rebuilt from flight_speed in each step, so a pause holds the piece still without
 * costing it momentum.
 */
#include "gameplay/mechanisms/rock_chunk.h"

namespace fobby {
namespace {

constexpr double smallest_scale = 0.75;
constexpr double largest_scale = 1.25;
constexpr double out_of_sight = -8;

// Per 1/30 s.
constexpr double shrinking = 0.05;
constexpr double drag = 0.03;
constexpr double fall = 3;

} // namespace

rock_chunk::rock_chunk(fobby::game& game, vec3 start, double heading) : world_object(game, {start.x, start.y}) {
    z = start.z;
    direction = heading;
    x_scale = game.random.between(smallest_scale, largest_scale);
    y_scale = game.random.between(smallest_scale, largest_scale);
}

void rock_chunk::step() {
    speed = 0;
    if (game.pause_state.pause) return;
    const double lag = game.frame_state.lag;
    flight_speed = std::max(flight_speed - drag * lag, 0.0);
    speed = flight_speed;
    x_scale -= shrinking * lag;
    y_scale -= shrinking * lag;
    z -= fall * lag;
    // The smaller scale decides: from 0.75 a piece lasts about 15 thirtieths of a second, from
    // 1.25 about 25, or less if it sinks below -8 first.
    if (x_scale <= 0 || y_scale <= 0 || z < out_of_sight) destroy();
}

void rock_chunk::draw(const viewport& /*view*/) const {
    game.render_state.mesh_draw(mesh_id::mod_rock_chunk, transform().scale(x_scale, y_scale, x_scale).move(base()));
}

} // namespace fobby
