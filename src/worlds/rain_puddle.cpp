/*
 * Poses the puddle once, at room start, and draws it blended with that stored matrix.
 */
#include "worlds/rain_puddle.h"

#include "core/draw_depth.h"

namespace fobby {
namespace {

constexpr footprint_shape puddle_shape{{-19, -14, 20, 20}};
constexpr double lift = 0.25;

} // namespace

rain_puddle::rain_puddle(fobby::game& game, const placement& place) : game_body(game, place, puddle_shape) {
    depth = draw_depth::decals;
}

void rain_puddle::room_start() {
    // Scaled before it is turned, so the stretch follows the puddle's own axes; `lift` holds it
    // just above the ground.
    my_matrix = transform().scale(x_scale, y_scale, 1).turn_z(angle).move(x, y, z + lift);
}

void rain_puddle::draw(const viewport& /*view*/) const {
    const auto night_fog = game.render_state.with_night_fog();
    const auto blended = game.render_state.with_alpha();
    game.render_state.mesh_draw(mesh_id::mod_rain_puddle, my_matrix);
}

} // namespace fobby
