/*
 * Lets a finger move a touch control about the layout screen and put it back in its first place
 * with a double tap. A touch that starts on the control and not on a button grabs it; while it is
 * held the control follows, and the release either ends the drag or counts as a tap. The new place
 * is written to the preferences in percent of the screen, and box reads it back from there.
 */
#include "input/in_game_input.h"
#include "menus/button.h"

#include <glm/common.hpp>

#include <utility>

namespace fobby {
namespace {

constexpr double double_tap_time = 10; // in 1/30 s
constexpr double least_drag = 0.001;   // a layout is kept in percent, which does not give a pixel back exactly

// A control that cannot reach the finger edges toward it, and looks a little further than it steps.
constexpr double edging_step = 2;
constexpr double edging_look = 3;

void disable_buttons(game& game, bool disabled) {
    for (button& each : game.room.all<button>()) each.disabled = disabled;
}

bool is_on_a_button(const game& game, vec2 point) {
    return std::ranges::any_of(game.room.all<button>(),
                               [&](const button& each) { return each.on_screen().contains(point); });
}

} // namespace

void in_game_input::handle_dragging() {
    // The count runs only between a first tap, which sets it to 1, and the limit of 10; at 0 no
    // tap is waiting.
    if (last_tap > 0 && last_tap < double_tap_time) last_tap += game.frame_state.lag;
    for (int finger = 0; finger < input_devices::pointer_count; ++finger) {
        const vec2 point = game.pointer_gui(finger);
        const switch_state& touch = game.pointer_touch(finger);
        if (box().contains(point)) {
            if (touch.pressed() && !is_on_a_button(game, point)) grab(point);
            // The tap comes before the grab is dropped below, and was_drug tells it whether this
            // release ended a drag.
            if (touch.released()) tap();
        }
        // The exchange clears the grab and tells whether there was one, so a control that was not
        // grabbed leaves the buttons disabled for the one that is.
        if (touch.released() && std::exchange(grab_offset, std::nullopt)) disable_buttons(game, false);
        if (touch.held() && grab_offset) drag_to(point);
    }
}

void in_game_input::grab(vec2 finger) {
    for (in_game_input& each : game.room.all<in_game_input>()) each.grab_offset.reset();
    disable_buttons(game, true);
    grab_offset = finger - box().corner();
    was_drug = false;
}

void in_game_input::tap() {
    if (std::exchange(was_drug, false)) return;
    const bool is_second = last_tap > 0 && last_tap < double_tap_time;
    last_tap = is_second ? 0 : 1;
    const control_layout home = touch_layout()[index];
    // The home place is kept in percent and is_free wants pixels, hence the conversion. If another
    // control lies there, the double tap changes nothing.
    if (is_second && is_free(vec2(home.xp, home.yp) / 100.0 * game.display_metrics.size())) {
        game.preferences.touch_layout[index] = home;
    }
}

void in_game_input::drag_to(vec2 finger) {
    pressed = true;
    const vec2 screen = game.display_metrics.size();
    const vec2 half = box().size() / 2.0;
    // The corner may go half a control beyond each edge: on a screen 1000 wide, a control 100 wide
    // has its corner between -50 and 950, so half of it stays within reach.
    const vec2 target = glm::clamp(finger - *grab_offset, -half, screen - half);
    // Leaving before was_drug is set keeps a touch that does not move a tap.
    if (point_distance(box().corner(), target) < least_drag) return;

    was_drug = true;
    const vec2 reached = free_place_toward(target) / screen * 100.0;
    control_layout& layout = game.preferences.touch_layout[index];
    layout.xp = reached.x;
    layout.yp = reached.y;
}

// Tries the whole way first, then a short step, then a slide along one axis, and else stays. With
// the corner at 100 and the target at 150 on one axis, it tests 103 but moves to 102, which leaves
// a small gap to the neighbour.
vec2 in_game_input::free_place_toward(vec2 target) const {
    const vec2 here = box().corner();
    const auto step = [&](double length) { return here + glm::clamp(target - here, -length, length); };
    if (is_free(target)) return target;
    if (is_free(step(edging_look))) return step(edging_step);
    if (is_free({here.x, target.y})) return {here.x, target.y};
    if (is_free({target.x, here.y})) return {target.x, here.y};
    return here;
}

bool in_game_input::is_free(vec2 corner) const {
    const rectangle wanted = rectangle::at(corner, box().size());
    return std::ranges::none_of(game.room.all<in_game_input>(), [&](const in_game_input& other) {
        // The control would overlap itself, and actions without a touch control have no place to
        // keep free.
        return &other != this && other.for_touch() && other.box().overlaps(wanted);
    });
}

} // namespace fobby
