/*
 * Lets small props settle on what is under them, sink while a player stands on them, and rise
 * again. A timer set at construction does the settling, and changes made here to height or place
 * rebuild the cached matrix that drawing uses. What differs between kinds is looked up in a table
 * and kept by reference.
 */
#include "worlds/ground_prop.h"

#include "gameplay/player.h"
#include "gameplay/solids/big_tree.h"
#include "gameplay/solids/platform.h"

#include <algorithm>

namespace fobby {

struct prop_traits {
    struct flattening {
        double reach = 0; // in height; 0 for what does not give way
        double step = 0;  // per 1/30 s
        double least = 1;
    };

    mesh_id bare;
    mesh_id snowy;
    footprint_shape shape;
    double least_size;
    double most_size;
    flattening underfoot;
    bool two_sided = false;
    bool grows_on_trees = false;
    swept sweep_when = swept::when_anything_moves;
};

namespace {

using enum mesh_id;

constexpr int settling_frames = 2;

/// By `prop_kind`.
// clang-format off
constexpr std::array<prop_traits, 5> all_traits{{
    {.bare = mod_rock, .snowy = mod_rock, .shape = {{-8.4, -9, 11.9, 10}},
     .least_size = 0.4, .most_size = 1},
    {.bare = mod_mushroom, .snowy = mod_mushroom_snow, .shape = {{-3, -3, 3, 3}},
     .least_size = 0.7, .most_size = 1.1, .underfoot = {8, 0.1, 0.8}, .grows_on_trees = true},
    {.bare = mod_blue_flower, .snowy = mod_blue_flower, .shape = {{-6.5, -6.5, 6.5, 6.5}},
     .least_size = 1.4, .most_size = 2.2, .underfoot = {16, 0.1, 0.4}, .two_sided = true},
    {.bare = mod_tall_grass, .snowy = mod_tall_grass_snow, .shape = {{-11.6, -11.6, 10.2, 10.2}},
     .least_size = 0.7, .most_size = 1.1, .underfoot = {8, 0.2, 0.2}, .two_sided = true},
    {.bare = mod_fallen_leaf, .snowy = mod_fallen_leaf, .shape = {{-12.7, -5, 5.6, 5}},
     .least_size = 0.7, .most_size = 1.1, .underfoot = {8, 0.2, 0.2}, .two_sided = true, .sweep_when = swept::never},
}};
// clang-format on

const prop_traits& traits_of(prop_kind kind) {
    // The rows stand in the order of the enumerators, so a new kind needs its row at the same
    // position; a kind past the end throws.
    return all_traits.at(static_cast<std::size_t>(kind));
}

} // namespace

ground_prop::ground_prop(fobby::game& game, const placement& place, prop_kind kind)
    : world_object(game, {place.x, place.y}, traits_of(kind).shape, traits_of(kind).sweep_when),
      traits(traits_of(kind)) {
    x_scale = y_scale = game.random.between(traits.least_size, traits.most_size);
    direction = game.random.below(360);
    // Settling waits, because apply_group_rules may still raise a platform's z2 after this prop is
    // made.
    set_timer(settling, settling_frames);
}

void ground_prop::timer_fired(int /*timer*/) {
    settle_on_support<platform>();
    if (traits.grows_on_trees && !z_override) settle_on_trees();
    update_matrix();
}

/// By its foot and not its footprint, or one that grows among the roots would float beside the cut top.
void ground_prop::settle_on_trees() {
    for (const big_tree& tree : game.room.all<big_tree>()) {
        // The highest covering top wins, and a lower one never pulls the prop down.
        if (tree.trunk_covers(position())) z = std::max(z, tree.top());
    }
}

void ground_prop::step() {
    if (!game.pause_state.pause && visible && !is_resting()) give_way();
}

void ground_prop::after_step() {
    // The matrix holds the position, so a ride leaves it stale.
    if (ride_moving_platform()) update_matrix();
}

void ground_prop::draw(const viewport& view) const {
    if (!seen_in(view)) return;
    game.render_state.mesh_draw(snow ? traits.snowy : traits.bare, my_matrix, {.two_sided = traits.two_sided});
}

void ground_prop::update_matrix() {
    my_matrix = transform().scale(x_scale, y_scale, x_scale * flatten).turn_z(direction).move(base());
}

void ground_prop::give_way() {
    // Sinking and rising share one rate. A mushroom loses 0.1 each 1/30 s and stops at 0.8; a rock
    // has a step of 0 and stays at 1.
    const double change = (is_trodden() ? -traits.underfoot.step : traits.underfoot.step) * game.frame_state.lag;
    // The clamp brings a risen prop to exactly 1, which is_resting tests for by equality.
    const double next = std::clamp(flatten + change, traits.underfoot.least, 1.0);
    if (next == flatten) return;
    flatten = next;
    update_matrix();
}

bool ground_prop::is_trodden() const {
    return std::ranges::any_of(game.room.all<player>(), [&](const player& walker) {
        // With a reach of 8, a player 8 or more above or below does not press it.
        return std::abs(z - walker.z) < traits.underfoot.reach && overlaps(walker);
    });
}

} // namespace fobby
