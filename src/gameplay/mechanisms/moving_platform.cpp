/*
 * Moves a platform to and fro by looking one frame ahead: each step works out a signed speed, then
 * turns it round if the footprint moved by that velocity would meet a player, a solid or a bound.
 * The sign of my_speed carries the way it goes from one frame to the next, so a pause can set
 * speed to 0 without losing it.
 */
#include "gameplay/mechanisms/moving_platform.h"

#include "gameplay/player.h"
#include "gameplay/solids/big_tree.h"
#include "gameplay/solids/platform.h"
#include "gameplay/solids/snow_wall.h"
#include "gameplay/solids/wall.h"

namespace fobby {
namespace {

constexpr double mesh_height = 17;

} // namespace

moving_platform::moving_platform(fobby::game& game, const placement& place)
    : block(game, place, tile_from_corner, tile, swept::always) {}

void moving_platform::step() {
    speed = game.pause_state.pause ? 0 : my_speed * game.frame_state.lag;
    if (speed == 0) return;
    turn_at_players();
    // A maximum on either axis selects the bounds, and solids are then not tested at all.
    if (x_max == no_bound && y_max == no_bound) {
        turn_at_solids();
    } else {
        turn_at_bounds();
    }
}

void moving_platform::turn_at_players() {
    for (const player& someone : game.room.all<player>()) {
        if (!is_level_with(someone.z, someone.z2) || !overlaps(someone, velocity())) continue;
        move_to(previous);
        reverse();
    }
}

void moving_platform::turn_at_solids() {
    turn_at<platform>();
    for (moving_platform& other : game.room.all<moving_platform>()) {
        if (&other == this || !touches_in_height(other) || !overlaps(other, velocity())) continue;
        rebound();
        other.rebound();
    }
    turn_at<snow_wall>();
    turn_at<snow_wall_short>();
    turn_at<wall>();
    turn_at<big_tree>();
}

template <class Solid>
void moving_platform::turn_at() {
    fobby::footprint ahead = footprint(velocity());
    for (const Solid& solid : game.room.all<Solid>()) {
        if (!touches_in_height(solid) || !ahead.overlaps(solid.footprint())) continue;
        rebound();
        // A rebound changes both place and velocity, so the remaining solids have to be tested
        // against the new course.
        ahead = footprint(velocity());
    }
}

/// A solid without a top is in the way at every height.
template <class Solid>
bool moving_platform::touches_in_height(const Solid& solid) const {
    // Both ends count: a platform with its z at 32 is turned by a solid whose top is exactly 32.
    if constexpr (requires { solid.top(); }) return solid.z <= z2 && solid.top() >= z;
    return true;
}

void moving_platform::turn_at_bounds() {
    const rectangle ahead = plan_rectangle().moved(velocity());
    const bool out_in_x = x_min != no_bound && (ahead.x1 < x_min || ahead.x2 > x_max);
    const bool out_in_y = y_min != no_bound && (ahead.y1 < y_min || ahead.y2 > y_max);
    // One rebound even when both axes are out, since a second would undo the reversal.
    if (out_in_x || out_in_y) rebound();
}

void moving_platform::reverse() {
    // This frame's speed has already been derived from my_speed, so both must change sign for the
    // turn to take effect at once.
    speed = -speed;
    my_speed = -my_speed;
}

void moving_platform::rebound() {
    // The step back uses the old velocity, so it comes before the reversal.
    move_by(-velocity());
    reverse();
}

void moving_platform::draw(const viewport& view) const {
    if (!seen_in(view)) return;
    const transform stretched = transform().scale(x_scale, y_scale, (z2 - z) / mesh_height);
    game.render_state.mesh_draw(mesh_id::mod_moving_platform, stretched.move(base()));
}

} // namespace fobby
