#include "gameplay/mechanisms/flower.h"

#include "gameplay/mechanisms/flower_stem.h"
#include "gameplay/mechanisms/moving_platform.h"
#include "gameplay/solids/platform.h"

namespace fobby {
namespace {

constexpr int settling_timer = 0;

constexpr double stem_mesh_height = 16;
constexpr double height_per_leaf = 32;
constexpr double leaf_scale = 1.25;

// How far below the top.
constexpr double head_drop = 2;
constexpr double drawn_stem_drop = 4;
constexpr double solid_stem_drop = 5;

} // namespace

flower::flower(fobby::game& game, const placement& place, swept when)
    : world_object(game, place, footprint_shape::centred(32, 32), when) {
    direction = game.random.below(360);
    set_timer(settling_timer, 1);
}

void flower::room_start() {
    stem = transform().scale(x_scale, y_scale, (height - drawn_stem_drop) / stem_mesh_height).turn_z(direction);
    const int count = static_cast<int>(height / height_per_leaf);
    const double gap = height / (count + 1);
    for (int leaf = 0; leaf < count; ++leaf) {
        leaves.push_back(transform().scale(leaf_scale).turn_z(game.random.below(360)).move(0, 0, gap * (leaf + 0.5)));
    }
}

/// It settles before it has a stem, which never rises: one left on the ground would stay behind, unseen and solid.
void flower::timer_fired(int /*timer*/) {
    settle_on_support<platform, moving_platform>();
    game.make<flower_stem>(base(), top() - solid_stem_drop);
}

void flower::draw_flower(const viewport& view, head_meshes head, const transform& pose,
                         const draw_options& head_options) const {
    if (!seen_in(view)) return;
    render_state& render = game.render_state;
    // Stem and leaves first: a see-through head drawn before them would hide them behind it.
    render.mesh_draw(mesh_id::mod_flower_stem, stem.move(base()));
    for (const transform& leaf : leaves) render.mesh_draw(mesh_id::mod_leaf, leaf.move(base()));

    const transform where = pose.move(x, y, top() - head_drop);
    if (alpha.at(view.index) == 1) {
        render.mesh_draw(head.solid, where, head_options);
    } else {
        const auto blended = render.with_alpha();
        render.mesh_draw(head.see_through, where, head_options);
    }
}

} // namespace fobby
