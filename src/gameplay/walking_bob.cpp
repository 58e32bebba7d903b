/*
 * Animates a hop by moving a stretch value and a drawn lift up and down together, in a shared
 * direction of 1, -1 or 0. walk() advances them and reports when to play a sound, while land()
 * starts a separate squash that settle() plays out on the same stretch value.
 */
#include "gameplay/walking_bob.h"

#include <cmath>

namespace fobby {
namespace {

constexpr double stretch_speed = 0.2;
constexpr double lift_speed = 0.8;
constexpr double most_stretch = 1;
constexpr double most_squash = -0.5;
constexpr double nearly_at_rest = 0.2;
constexpr double highest_lift = 5.8;
constexpr double lowest_lift = -3.8;

} // namespace

walking_bob::event walking_bob::walk(bool driving, double lag) {
    if (!hopping) return event::none;
    const bool sets_off = driving && hop_up_or_down == 0;
    if (sets_off) hop_up_or_down = 1;
    if (!driving) head_for_rest();
    const event hopped = hop(lag);
    // Setting off outranks whatever the hop reported in that frame.
    return sets_off ? event::set_off : hopped;
}

void walking_bob::stretch(double lag) {
    if (hop_spot < most_stretch) hop_spot += stretch_speed * lag;
}

void walking_bob::relax(double lag) {
    if (hop_spot > 0) hop_spot -= stretch_speed * lag;
}

void walking_bob::land() {
    landing_animation = squash::going_down;
    hop_spot = 0;
}

void walking_bob::settle(bool driving, double lag) {
    if (landing_animation != squash::none) {
        z_hop = 0;
        // Driving off cuts the squash short.
        if (driving || !squash_and_recover(lag)) {
            hop_spot = 0;
            landing_animation = squash::none;
        }
    }
    // Turns the direction round rather than clamping, so the lift can pass its limit for a moment.
    if (z_hop > highest_lift) hop_up_or_down = -1;
    if (z_hop < lowest_lift) hop_up_or_down = 1;
}

void walking_bob::head_for_rest() {
    // Moves towards 0 and snaps once close: at a lag of 1, 0.5 goes to 0.3, then 0.1, then rest.
    if (std::abs(hop_spot) > nearly_at_rest) {
        hop_up_or_down = hop_spot < 0 ? 1 : -1;
        return;
    }
    hopping = false;
    hop_up_or_down = 0;
    hop_spot = z_hop = 0;
}

walking_bob::event walking_bob::hop(double lag) {
    hop_spot += hop_up_or_down * stretch_speed * lag;
    z_hop += hop_up_or_down * lift_speed * lag;
    if (hop_up_or_down != -1) {
        if (hop_up_or_down == 1 && hop_spot > most_stretch) hop_up_or_down = -1;
        return event::none;
    }

    // Reported once per sinking. The flag is cleared only at the bottom of the squash, so later
    // frames below 0 stay silent.
    const bool foot_down = hop_spot <= 0 && !played_hop_sound;
    if (foot_down) played_hop_sound = true;
    if (hop_spot < most_squash) {
        hop_up_or_down = 1;
        played_hop_sound = false;
    }
    return foot_down ? event::foot_down : event::none;
}

bool walking_bob::squash_and_recover(double lag) {
    if (landing_animation == squash::coming_up) {
        if (hop_spot >= 0) return false;
        hop_spot += stretch_speed * lag;
    } else if (hop_spot > most_squash) {
        hop_spot -= stretch_speed * lag;
    } else {
        // This frame only turns the squash round; the recovery starts with the next.
        landing_animation = squash::coming_up;
    }
    return true;
}

} // namespace fobby
