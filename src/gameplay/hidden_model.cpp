/*
 * Turns a miniature and its shine by one shared angle: step() advances direction unless play is
 * paused, and draw() builds the poses from it. The miniature is looked up in room_start(), so item
 * has to be set before that.
 */
#include "gameplay/hidden_model.h"

#include "core/draw_depth.h"
#include "gameplay/bearing.h"

namespace fobby {
namespace {

constexpr double tumble_tilt = 20;

} // namespace

hidden_model::hidden_model(fobby::game& game, const placement& place)
    : world_object(game, place, footprint_shape::centred(16, 16), swept::always) {
    depth = draw_depth::glimmers;
}

void hidden_model::step() {
    if (!game.pause_state.pause) direction += game.frame_state.lag;
}

void hidden_model::draw(const viewport& view) const {
    render_state& render = game.render_state;
    if (!seen_in(view) || !render.cur_proj) return;
    // Both values have names so that they live until the function returns, over the shine and
    // every part.
    const auto blended = render.with_alpha();
    const auto fogged = render.with_night_fog();
    draw_shine(render.cur_proj->eye);
    const transform turned = turning().move(base());
    for (const miniature_part& part : figure.parts) render.mesh_draw(part.shape, part.pose.then(turned), part.options);
}

void hidden_model::draw_shine(vec3 eye) const {
    const transform facing = transform().turn_z(direction).then(bearing::from_beside(base(), eye).facing());
    // It cuts through the miniature, whose far half must still show.
    game.render_state.mesh_draw(mesh_id::mod_shine, facing.move(base()), {.depth_write = false});
}

transform hidden_model::turning() const {
    const double tilt = figure.turns == miniature::motion::tilted ? tumble_tilt : 0;
    // With no tilt the two turns add up, so at a direction of 30 the figure stands at 60. With a
    // tilt, the second turn carries the leaning axis round.
    return transform().turn_z(direction).turn_x(tilt).turn_z(direction);
}

} // namespace fobby
