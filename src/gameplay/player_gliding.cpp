/*
 * Carries a player from catching a leaf to gliding under it. Catching sets the target in
 * move_to_object, approach_leaf draws the player there and clears it, and only then does tilt_leaf
 * lean the leaf with the controls.
 */
#include "gameplay/mechanisms/leaf_parachute.h"
#include "gameplay/player.h"
#include "gameplay/player_feel.h"
#include "gameplay/tutorial.h"

namespace fobby {
namespace {

double tilted_toward(double tilt, double axis, double step) {
    if (axis < tilt / feel::leaf_tilt) tilt -= step;
    // Compares the tilt as the line above left it, so a step down that overshoots is taken back at
    // once.
    if (axis > tilt / feel::leaf_tilt) tilt += step;
    return tilt;
}

double moved_toward(double value, double target, double step) {
    // At 10, bound for 15 with a step of 2, this gives 12; bound for 11 it gives 11.
    return std::clamp(target, value - step, value + step);
}

} // namespace

void player::catch_leaf(leaf_parachute& leaf) {
    parachute_mode = true;
    move_to_object = leaf;
    leaf.take();
    hint_followed(game, hint::catch_leaf);
}

void player::glide_on() {
    const double lag = game.frame_state.lag;
    const double cruise = feel::glide_cruise * lag;
    friction = 0;
    // At lag 1 a speed of 3 drops to 2.88, while 1.5 or less becomes 1.5, so a standing player
    // glides too.
    speed = speed > cruise ? std::min(speed * (1 - feel::coasting_drag * lag), feel::full_speed * lag) : cruise;
}

void player::tilt_leaf() {
    if (!parachute_mode) {
        parachute_x = parachute_y = 0;
    } else if (!move_to_object) {
        const double step = feel::leaf_tilt_speed * game.frame_state.lag;
        parachute_x = tilted_toward(parachute_x, sideways, step);
        parachute_y = tilted_toward(parachute_y, forward, step);
    }
}

void player::approach_leaf() {
    if (!move_to_object) return;
    const double step = feel::leaf_pull * game.frame_state.lag;
    const vec3 leaf{move_to_object->position(), move_to_object->z};
    vec3 next{moved_toward(x, leaf.x, step), moved_toward(y, leaf.y, step), moved_toward(z, leaf.z, step)};
    if (point_distance_3d(next, leaf) < step) {
        next = leaf;
        move_to_object.reset();
    }
    move_to(next);
    z = next.z;
    speed = 0;
}

} // namespace fobby
