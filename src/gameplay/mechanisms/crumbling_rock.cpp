/*
 * Lets a rock burst and come back: crumble() hides it, starts a wait and throws chunks, and step()
 * runs the wait down and brings the rock back once nobody is near. Drawing and waiting both go by
 * is_crumbled.
 */
#include "gameplay/mechanisms/crumbling_rock.h"

#include "gameplay/mechanisms/rock_chunk.h"
#include "gameplay/player.h"

namespace fobby {
namespace {

constexpr double time_crumbled = 105; // in 1/30 s
constexpr double chunks_per_scale = 9;

// How close a player has to be to keep it from forming.
constexpr double near_beside = 16;
constexpr double near_below = 32;
constexpr double near_above = 64;

} // namespace

crumbling_rock::crumbling_rock(fobby::game& game, const placement& place)
    : block(game, place, footprint_shape::from_corner(side, side), side, swept::when_cameras_move) {}

void crumbling_rock::crumble() {
    is_crumbled = true;
    crumble_alarm = time_crumbled;
    // Scales of 2 and 3 give 22 chunks, cut down from 22.5, and a rock smaller than scale 1 still
    // throws 9.
    const int chunks = static_cast<int>(chunks_per_scale * std::max(1.0, (x_scale + y_scale) / 2));
    for (int thrown = 0; thrown < chunks; ++thrown) throw_chunk();
}

void crumbling_rock::throw_chunk() {
    const rectangle box = footprint().bounds();
    random_source& random = game.random;
    const vec3 start{random.between(box.x1, box.x2), random.between(box.y1, box.y2), random.between(z, z2)};
    game.make<rock_chunk>(start, point_direction(start, box.centre()));
}

void crumbling_rock::step() {
    if (game.pause_state.pause || !is_crumbled) return;
    // The wait is 3.5 seconds of unpaused time. Once past 0 it goes on falling, and the
    // surroundings are checked at each step until they are free.
    crumble_alarm -= game.frame_state.lag;
    // Forming around a player would trap them inside, so the rock waits.
    if (crumble_alarm <= 0 && !anyone_near()) is_crumbled = false;
}

bool crumbling_rock::anyone_near() const {
    return std::ranges::any_of(game.room.all<player>(), [this](const player& someone) {
        // A rock reaching from 100 to 124 is held back by someone whose z is from 68 to 188 and
        // whose rectangle is less than 16 away on the plan.
        return someone.z >= z - near_below && someone.z <= z2 + near_above &&
               distance_between(someone.plan_rectangle(), footprint().bounds()) < near_beside;
    });
}

void crumbling_rock::draw(const viewport& view) const {
    if (seen_in(view) && !is_crumbled) game.render_state.mesh_draw(mesh_id::mod_crumbling_rock, filled_by(side));
}

} // namespace fobby
