/*
 * Turns stick and jump input into a heading, a speed and the state of a press. A stick fills in
 * `forward`, `sideways` and `control_speed`; `coast` then lets the speed run on, and `drive`
 * replaces it if there is a push. `base_speed` and `ice_speed_multiplier` link the two: driving
 * sets them, and sliding on ice wears the multiplier down. The jump state works by calls:
 * `press_jump` renews it and `age_jump_input` lets it lapse at the end of the frame.
 */
#include "gameplay/player.h"
#include "gameplay/player_feel.h"
#include "gameplay/projection.h"
#include "gameplay/tutorial.h"
#include "input/dead_zone.h"
#include "input/triggers.h"

#include <utility>

namespace fobby {
namespace {

constexpr double facing_tolerance = 0.05;

bool is_pushed(double axis) {
    return std::abs(axis) > feel::stick_threshold;
}

} // namespace

void player::press_jump() {
    // A press made in the air is not spent, so if it is still held when `jumping` ends, it gets
    // its jump then.
    if (!jumping && !was_pressing_jump) {
        jumping = was_pressing_jump = true;
        camera().move_to_players_direction = true;
    }
    // Only a fresh press can let go of the leaf. The mark is wiped while there is no leaf, so a
    // jump held since before the catch does not drop it on release.
    if (pressing_jump == jump_input::let_go) can_release_parachute = true;
    pressing_jump = jump_input::held_now;
}

// A press in frame 1 ends it as `held_before`. If no call comes in frame 2, that frame ends as
// `let_go`, and this is where a release is noticed.
void player::age_jump_input() {
    if (pressing_jump == jump_input::held_now) {
        pressing_jump = jump_input::held_before;
    } else if (pressing_jump == jump_input::held_before) {
        pressing_jump = jump_input::let_go;
        if (std::exchange(can_release_parachute, false)) parachute_mode = false;
    }
}

void player::read_pad_sticks() {
    if (game.input_state.gamepad_devices == 0) game.input_state.gamepad_mode = false;
    for (int slot = 0; slot < game.input_state.gamepad_devices; ++slot) {
        if (!is_correct_device(game.party, number, slot)) continue;
        const vec2 left{game.pad_axis(slot, &pad_layout::map_axis_lh), game.pad_axis(slot, &pad_layout::map_axis_lv)};
        const double right = game.pad_axis(slot, &pad_layout::map_axis_rh);
        // Under the leaf the right stick steers, and leaves the camera alone.
        steer_by_stick(left, parachute_mode ? right : 0);
        if (!parachute_mode) turn_camera_by_stick(right);
    }
}

void player::steer_by_stick(vec2 left, double right) {
    // Returning here leaves whatever another input has already asked for in this frame.
    if (!is_pushed(left.x) && !is_pushed(left.y) && !is_pushed(right)) return;
    forward = -left.y;
    if (std::abs(right) > feel::stick_dead_zone) {
        sideways = right;
    } else if (std::abs(left.x) > feel::stick_dead_zone) {
        sideways = past_dead_zone(left.x, feel::stick_dead_zone);
    }
    // The right stick alone leaves `left` near zero, so the minimum keeps `control_speed` above
    // what `drive` would ignore.
    control_speed = std::max(point_distance({}, left), feel::least_stick_drive);
    game.input_state.gamepad_mode = true;
    camera().follow();
    hint_followed(game, hint::walk, index());
}

void player::turn_camera_by_stick(double right) {
    if (!is_pushed(right)) return;
    camera().turn(-right * feel::stick_camera_turn * game.frame_state.lag, index());
    hint_followed(game, hint::turn_camera, index());
}

/// What the speed does by itself, before the controls have their say.
void player::coast() {
    const double lag = game.frame_state.lag;
    if (parachute_mode) {
        glide_on();
    } else if (!on_ice) {
        friction = feel::ground_friction * lag;
    } else if (z == fall_to) {
        // Only with the feet exactly on the ice. Just above it, `on_ice` may already be set, and
        // speed and friction are left as they are.
        friction = 0;
        ice_speed_multiplier *= 1 - feel::coasting_drag * lag;
        // Worked out anew from `base_speed` and not from the last speed, so a change of lag does
        // not build up in it.
        speed = base_speed * lag * ice_speed_multiplier;
    }
}

void player::drive() {
    if (control_speed == 0) return;
    if (parachute_mode) {
        // Under the leaf a push bends the present heading; otherwise it sets the heading outright,
        // relative to the camera.
        direction -= feel::glide_turn * sideways;
    } else {
        const double control_direction = point_direction({}, {sideways, -forward});
        direction = control_direction + camera().camera_direction - 90;
    }
    direction = wrap_degrees(direction);

    const double top_speed = parachute_mode && forward <= 0 ? feel::glide_cruise : feel::full_speed;
    // A diagonal push can be longer than 1 and is capped: 1.4 counts as 1, while 0.5 gives half
    // the top speed.
    base_speed = top_speed * std::min(control_speed, 1.0);
    speed = base_speed * game.frame_state.lag;
    ice_speed_multiplier = 1;
}

void player::kick_off_slide() {
    const double push = feel::least_slide * game.frame_state.lag;
    // The exchange comes first, so the flag is used up even when the player is already fast enough
    // to need no push.
    if (!std::exchange(should_slide, false) || speed >= push) return;
    speed += push;
    base_speed = feel::least_slide;
    ice_speed_multiplier = 1;
}

void player::turn_to_face() {
    const double left_to_turn = angle_difference(direction, animate_direction);
    if (parachute_mode || std::abs(left_to_turn) <= facing_tolerance) {
        animate_direction = direction;
    } else {
        // Each frame turns by a share of what is left, so the turn slows as it closes in, and the
        // tolerance is what ends it.
        animate_direction += left_to_turn / feel::facing_ease * game.frame_state.lag;
    }
}

} // namespace fobby
