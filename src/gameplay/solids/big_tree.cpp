#include "gameplay/solids/big_tree.h"

#include "gameplay/projection.h"
#include "gameplay/solids/platform.h"

#include <algorithm>

namespace fobby {
namespace {

constexpr int settling_timer = 0;
constexpr double piece_height = 8; // of the roots' mesh and of the trunk's

} // namespace

big_tree::big_tree(fobby::game& game, const placement& place)
    : world_object(game, place, footprint_shape::centred(tile, tile), swept::when_cameras_move) {
    direction = game.random.below(360);
    set_timer(settling_timer, 2);
}

void big_tree::timer_fired(int /*timer*/) {
    settle_on_support<platform>();
    update_matrix();
}

void big_tree::update_matrix() {
    const vec2 girth = plan_rectangle().size() / tile;
    const transform posed = transform().scale(girth.x, girth.y, 1).turn_z(direction);
    roots = posed.move(base());
    trunk = posed.scale(1, 1, (height - piece_height) / piece_height).move(x, y, z + piece_height);
    cut_top = posed.move(x, y, top());
}

void big_tree::step() {
    // Both halves of a split screen show the top as soon as either camera is over it, so that it never shows in one
    // and not in the other.
    top_shown = std::ranges::any_of(game.room.all<projection>(),
                                    [this](const projection& camera) { return camera.eye().z > top(); });
}

void big_tree::draw(const viewport& view) const {
    using enum mesh_id;
    if (!seen_in(view)) return;
    render_state& render = game.render_state;
    render.mesh_draw(gray ? mod_tree_bottom_gray : mod_tree_bottom, roots);
    render.mesh_draw(gray ? mod_tree_trunk_gray : mod_tree_trunk, trunk);
    if (top_shown) render.mesh_draw(gray ? mod_tree_stump_gray : mod_tree_stump, cut_top);
}

} // namespace fobby
