#include "worlds/dirt.h"

#include "core/draw_depth.h"

namespace fobby {
namespace {

constexpr double lift = 0.3;

// Patches that overlap would flicker at one height. Even the top layer stays under a player's shadow, at 0.4 over the
// ground, and an orb's, at 0.5.
constexpr double layer_lift = 0.012;
constexpr int layer_count = 8;

} // namespace

// The sweep knows only upright rectangles, so it leaves a turned patch alone.
dirt::dirt(fobby::game& game, const placement& place)
    : world_object(game, place, patch, place.angle == 0 ? swept::when_cameras_move : swept::never, sweep_test::block) {
    depth = draw_depth::dirt;
}

void dirt::room_start() {
    for (const dirt& earlier : game.room.all<dirt>()) {
        if (&earlier == this) break;
        if (overlaps(earlier)) layer = std::max(layer, earlier.layer + 1);
    }
    const double height = z + lift + layer % layer_count * layer_lift;
    my_matrix = transform().scale(x_scale, y_scale, 1).turn_z(angle).move(x, y, height);
}

void dirt::draw(const viewport& view) const {
    if (seen_in(view)) game.render_state.mesh_draw(is_round ? mesh_id::mod_dirt_round : mesh_id::mod_dirt, my_matrix);
}

} // namespace fobby
