/*
 * Draws a log with randomly turned stubs and settles it on whatever holds it up. It starts
 * slightly sunk; when its timer fires it finds its support and then lifts the orbs that lie on it.
 * The stubs are stored relative to the log, so only my_matrix has to follow a change of height.
 */
#include "gameplay/solids/stick.h"

#include "gameplay/orb.h"
#include "gameplay/solids/big_tree.h"
#include "gameplay/solids/ice.h"
#include "gameplay/solids/platform.h"

#include <algorithm>

namespace fobby {
namespace {

constexpr int settling_timer = 0;
constexpr double radius = 1.5;
constexpr double standing_height = 2.8;
constexpr double sunk_by = 0.5;

} // namespace

stick::stick(fobby::game& game, const placement& place)
    : world_object(game, place, footprint_shape::from_corner(tile, 2 * radius)), height(standing_height * y_scale) {
    z = -sunk_by;
    set_timer(settling_timer, 2);
}

void stick::room_start() {
    for (int from_end = 1; from_end <= x_scale; ++from_end) {
        // With x_scale 3, the first stub falls between 2.5 and 3 tiles along, the next between 1.5
        // and 2.
        const double stop = tile * (x_scale - from_end) + game.random.between(tile / 2, tile);
        stubs.push_back(transform().turn_x(game.random.below(360)).move(stop, radius * y_scale, 0));
    }
    update_matrix();
}

void stick::timer_fired(int /*timer*/) {
    settle_on_support<platform, ice, big_tree>();
    // Settling may change z, which both the matrix and top() depend on, so it comes first.
    update_matrix();
    for (orb& each : game.room.all<orb>()) each.rise_onto(*this, top());
}

void stick::update_matrix() {
    my_matrix = transform().turn_z(angle).move(x, y, z + radius * y_scale);
}

void stick::draw(const viewport& view) const {
    if (!seen_in(view)) return;
    // Only the log is scaled; the stubs keep their proportions however long it is.
    game.render_state.mesh_draw(mesh_id::mod_stick, transform().scale(x_scale, y_scale, y_scale).then(my_matrix));
    std::for_each(stubs.rbegin(), stubs.rend(), [&](const transform& stub) {
        game.render_state.mesh_draw(mesh_id::mod_stick_stub, stub.then(my_matrix));
    });
}

} // namespace fobby
