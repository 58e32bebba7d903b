/*
 * Places a bank of snow once, at room start, and draws it with one of two meshes according to its
 * scale.
 */
#include "gameplay/solids/snow_wall.h"

#include "core/draw_depth.h"

namespace fobby {
namespace {

constexpr double largest_small_scale = 2;

} // namespace

snow_bank::snow_bank(fobby::game& game, const placement& place)
    : world_object(game, place, footprint_shape::centred(32, 32), swept::when_cameras_move, sweep_test::block) {
    depth = draw_depth::walls;
}

void snow_bank::room_start() {
    my_matrix = transform().scale(x_scale, y_scale, image_zscale).turn_z(angle).move(x, y, 0);
}

void snow_bank::draw(const viewport& view) const {
    if (!seen_in(view)) return;
    // One long side is enough: 2 by 2 still takes the small mesh, 2.5 by 1 the big one.
    const bool big = std::max(x_scale, y_scale) > largest_small_scale;
    game.render_state.mesh_draw(big ? mesh_id::mod_snow_wall_big : mesh_id::mod_snow_wall, my_matrix);
}

} // namespace fobby
