/*
 * Turns the edges of keys, pad buttons and sticks into yes or no answers for the menus. A
 * direction is asked through its row in a table, which names its keys, its pad button, the way a
 * stick must lean and the latch that makes a lasting push answer once. Up, down and left ask the
 * keys first, right asks the pads first, and the answers update the flags in input_state that tell
 * pad from keyboard. Two more flags there hold back the release of a back or pause control that
 * went down in play.
 */
#include "input/menu_navigation.h"

#include "core/capabilities.h"
#include "core/game.h"

#include <utility>

namespace fobby {
namespace {

constexpr double push_threshold = 0.455;
// Between the two thresholds nothing changes: a stick at 0.5 does not begin a hold, but one that
// was held at 0.7 and falls back to 0.5 is not released either. This keeps a trembling stick from
// flickering.
constexpr double hold_threshold = 0.6;
constexpr pad_code android_confirm = 39;

struct direction {
    key arrow;
    key letter;
    key keypad;
    pad_control dpad;
    vec2 toward;
    // True while a push that way may answer; false from the first answer until the pads are asked
    // and none of them pushes.
    bool input_state::*latch;
};

constexpr direction up{key::up, key::w, key::keypad_8, &pad_layout::map_dpad_up, {0, -1}, &input_state::can_nav_up};
constexpr direction down{
    key::down, key::s, key::keypad_2, &pad_layout::map_dpad_down, {0, 1}, &input_state::can_nav_down};
constexpr direction left{
    key::left, key::a, key::keypad_4, &pad_layout::map_dpad_left, {-1, 0}, &input_state::can_nav_left};
constexpr direction right{
    key::right, key::d, key::keypad_6, &pad_layout::map_dpad_right, {1, 0}, &input_state::can_nav_right};

/// The typing keys belong to the name field while there is one.
bool keys_show(const game& game, edge wanted, std::initializer_list<key> always,
               std::initializer_list<key> typing = {}) {
    const input_devices& devices = game.host.devices;
    // The first list answers even while a name is typed, so keys that write or erase text belong
    // in the second.
    return devices.any_key(always, wanted) || (!game.input_state.editing_text && devices.any_key(typing, wanted));
}

/// A desktop keyboard may have keys of these names too, and there they mean something else.
bool android_keys_released(const game& game, std::initializer_list<key> among) {
    return is_android(game.host) && keys_show(game, edge::released, among);
}

bool pad_shows(const game& game, int slot, pad_control control, edge wanted) {
    return shows(game.pad_button(slot, control), wanted);
}

/// How far that way the further of the two sticks leans.
double lean(const game& game, int slot, const direction& way) {
    const auto stick = [&](pad_control x, pad_control y) {
        // Multiplying by the direction makes a lean that way positive: up is {0, -1}, so a
        // vertical axis at -0.8 leans 0.8 up and -0.8 down.
        return game.pad_axis(slot, x) * way.toward.x + game.pad_axis(slot, y) * way.toward.y;
    };
    return std::max(stick(&pad_layout::map_axis_lh, &pad_layout::map_axis_lv),
                    stick(&pad_layout::map_axis_rh, &pad_layout::map_axis_rv));
}

/// Whether one pad gives that edge of a direction. A stick has no edges, so its hold is remembered for its release.
bool pad_fires(game& game, int slot, const direction& way, edge wanted) {
    const bool dpad = pad_shows(game, slot, way.dpad, wanted);
    // A stick past the threshold counts as pressed in every frame it stays there; the latch in
    // pads_give cuts this down to one answer.
    if (wanted == edge::pressed) return dpad || lean(game, slot, way) > push_threshold;

    // Only left and right are asked for held and released. Up and down are asked for pressed alone
    // and have returned by now, so they do not touch held_right.
    bool& was_held = (way.toward.x < 0 ? game.input_state.held_left : game.input_state.held_right)[slot];
    const bool fires = dpad || (wanted == edge::held ? lean(game, slot, way) > hold_threshold
                                                     : was_held && lean(game, slot, way) < push_threshold);
    // A hold that fires sets the mark and a release clears it. A stick's release can therefore
    // only answer if the hold was asked for while it lasted.
    if (fires) was_held = wanted == edge::held;
    return fires;
}

bool pads_give(game& game, const direction& way, edge wanted) {
    input_state& input = game.input_state;
    if (input.gamepad_devices == 0) return false;
    bool fired = false;
    // No stopping at the first pad that fires, because each pad has its own hold mark to bring up
    // to date.
    for (int slot = 0; slot < input.gamepad_devices; ++slot) fired |= pad_fires(game, slot, way, wanted);
    if (fired) input.was_gamepad = input.gamepad_mode = true;
    // The latch takes the new state and hands back the old one. The first frame of a push finds it
    // true and answers; the next finds it false and does not, and neither does a second question
    // in the same frame. Held passes by the latch, since it has to answer in every frame.
    const bool was_open = wanted == edge::held || std::exchange(input.*way.latch, !fired);
    return fired && was_open;
}

bool keys_give(const game& game, const direction& way, edge wanted) {
    return keys_show(game, wanted, {way.arrow}, {way.letter, way.keypad});
}

// A key that fires ends the question, so the pads' latch and hold marks are left as they were.
// With no pad slots in use both pad flags are cleared even when nothing fires.
bool keys_then_pads(game& game, const direction& way, edge wanted) {
    input_state& input = game.input_state;
    const bool by_key = keys_give(game, way, wanted);
    if (by_key || input.gamepad_devices == 0) input.was_gamepad = input.gamepad_mode = false;
    return by_key || pads_give(game, way, wanted);
}

bool pads_then_keys(game& game, const direction& way, edge wanted) {
    if (pads_give(game, way, wanted)) return true;
    const bool by_key = keys_give(game, way, wanted);
    // Unlike keys_then_pads, this leaves was_gamepad as it is, and clears gamepad_mode only when a
    // key did fire.
    if (by_key) game.input_state.gamepad_mode = false;
    return by_key;
}

bool any_pad(const game& game, const auto& fires) {
    // Stops at the first slot that fires, so the reading handed in must not have effects that the
    // other slots need.
    for (int slot = 0; slot < game.input_state.gamepad_devices; ++slot) {
        if (fires(slot)) return true;
    }
    return false;
}

/// A stick lets go only back inside the push threshold, as its release waits for that.
bool still_held(const game& game, const direction& way) {
    return keys_give(game, way, edge::held) || any_pad(game, [&](int slot) {
               return pad_shows(game, slot, way.dpad, edge::held) || lean(game, slot, way) >= push_threshold;
           });
}

bool activate_key(const game& game, edge wanted) {
    return keys_show(game, wanted, {key::enter, key::keypad_enter}, {key::space, key::z});
}

/// Over a dialog, Start is the pause input's.
bool activate_button(const game& game, edge wanted) {
    return any_pad(game, [&](int slot) {
        return pad_shows(game, slot, &pad_layout::map_face1, wanted) ||
               (!game.pause_state.pause_for_dialog && pad_shows(game, slot, &pad_layout::map_start, wanted)) ||
               (is_android(game.host) && shows(game.host.devices.pad(slot).button(android_confirm), wanted));
    });
}

bool select_released_or(game& game, pad_control other) {
    const bool fired = any_pad(game, [&](int slot) {
        return pad_shows(game, slot, &pad_layout::map_select, edge::released) ||
               pad_shows(game, slot, other, edge::released);
    });
    // Only a release that fired switches to pad mode; without one the mode stays as it was.
    if (fired) game.input_state.gamepad_mode = true;
    return fired;
}

/// The back controls, without the side effects of their reading by the menus. A pad's is also one of its jump buttons.
bool back_shows(const game& game, edge wanted) {
    return keys_show(game, wanted, {key::escape}, {key::backspace}) ||
           (is_android(game.host) && keys_show(game, wanted, {key::system_back})) || any_pad(game, [&](int slot) {
               return pad_shows(game, slot, &pad_layout::map_select, wanted) ||
                      pad_shows(game, slot, &pad_layout::map_face2, wanted);
           });
}

/// The pause controls, likewise.
bool pause_shows(const game& game, edge wanted) {
    return keys_show(game, wanted, {key::escape, key::backspace, key::pause, key::p, key::m}) ||
           (is_android(game.host) && keys_show(game, wanted, {key::system_back, key::system_menu})) ||
           any_pad(game, [&](int slot) {
               return pad_shows(game, slot, &pad_layout::map_select, wanted) ||
                      pad_shows(game, slot, &pad_layout::map_start, wanted);
           });
}

using control_reading = bool (*)(const game&, edge);

/// Still down, or coming up only now.
bool not_let_go(const game& game, control_reading shows) {
    return shows(game, edge::held) || shows(game, edge::released);
}

/// Whether a control that went down in play is still down, or comes up only now.
bool held_from_play(const game& game, bool was, control_reading shows) {
    // While play runs, any such control that is down counts. Once paused, only one already marked
    // can stay marked, so a press made in the pause menu is not taken for an old one, and a mark
    // once lost does not come back.
    return (was || !game.pause_state.pause) && not_let_go(game, shows);
}

} // namespace

bool navigate_up(game& game) {
    return keys_then_pads(game, up, edge::pressed);
}

bool navigate_down(game& game) {
    return keys_then_pads(game, down, edge::pressed);
}

bool navigate_left(game& game) {
    return keys_then_pads(game, left, edge::pressed);
}

bool navigate_right(game& game) {
    return pads_then_keys(game, right, edge::pressed);
}

bool navigate_left_held(game& game) {
    return keys_then_pads(game, left, edge::held);
}

bool navigate_right_held(game& game) {
    return pads_then_keys(game, right, edge::held);
}

bool navigate_left_released(game& game) {
    return keys_then_pads(game, left, edge::released);
}

bool navigate_right_released(game& game) {
    return pads_then_keys(game, right, edge::released);
}

bool navigate_left_still_held(const game& game) {
    return still_held(game, left);
}

bool navigate_right_still_held(const game& game) {
    return still_held(game, right);
}

bool navigate_next(game& game) {
    const bool fired = keys_show(game, edge::pressed, {key::tab});
    if (fired) game.input_state.gamepad_mode = false;
    return fired;
}

bool navigate_prev(game& game) {
    // Shift is checked first, so that without it navigate_next is not run for its effect on the
    // pad mode. That function does not look at shift, so whoever needs to tell the two apart has
    // to ask this one first.
    return keys_show(game, edge::held, {key::left_shift, key::right_shift}) && navigate_next(game);
}

bool navigate_press(game& game) {
    const bool by_key = activate_key(game, edge::pressed);
    const bool by_pad = !by_key && activate_button(game, edge::pressed);
    // A key gives false and a pad gives true. If neither fired, the mode stays, unless there are
    // no pads, in which case it is false.
    if (by_key || by_pad || game.input_state.gamepad_devices == 0) game.input_state.gamepad_mode = by_pad;
    return by_key || by_pad;
}

bool navigate_act(const game& game) {
    return activate_key(game, edge::released) || activate_button(game, edge::released);
}

bool navigate_press_held(const game& game) {
    return activate_key(game, edge::held) || activate_button(game, edge::held);
}

bool navigate_back(game& game) {
    // Its release belongs to play, which saw the press.
    bool& from_play = game.input_state.back_held_from_play;
    if (from_play) {
        // In the frame of the release nothing is held any more, so the mark falls, but the answer
        // is still false. That swallows the release, and the next press and release count as
        // usual.
        from_play = back_shows(game, edge::held);
        return false;
    }
    return keys_show(game, edge::released, {key::escape}, {key::backspace}) ||
           android_keys_released(game, {key::system_back}) || select_released_or(game, &pad_layout::map_face2);
}

void hold_over_into_level(game& game) {
    input_state& input = game.input_state;
    input.back_held_from_play = not_let_go(game, back_shows);
    input.pause_held_from_play = not_let_go(game, pause_shows);
}

void watch_held_from_play(game& game) {
    input_state& input = game.input_state;
    input.back_held_from_play = held_from_play(game, input.back_held_from_play, back_shows);
    input.pause_held_from_play = held_from_play(game, input.pause_held_from_play, pause_shows);
}

bool navigate_quit_game(const game& game) {
    // Backspace stands in the first list here, so unlike in navigate_back it also answers while
    // text is edited.
    return keys_show(game, edge::released, {key::escape, key::backspace}) ||
           android_keys_released(game, {key::system_back});
}

bool navigate_pause(game& game) {
    // Its release belongs to play, which saw the press, unless play is still running to take it.
    bool& from_play = game.input_state.pause_held_from_play;
    // The mark holds the answer back only during a pause; in running play the release is what
    // pauses the game.
    if (from_play && game.pause_state.pause) {
        from_play = pause_shows(game, edge::held);
        return false;
    }
    // A release of Select or Start would satisfy pause_shows too. Asking select_released_or first
    // is what turns on pad mode for it.
    const bool fired = select_released_or(game, &pad_layout::map_start) || pause_shows(game, edge::released);
    // Play has taken this release; a press that follows at once is a fresh one, but another control may still be down.
    if (fired) from_play = pause_shows(game, edge::held);
    return fired;
}

bool navigate_key_mode(game& game) {
    const bool listening = game.input_state.was_gamepad || game.frame_state.in_menu_room ||
                           game.pause_state.pause_for_dialog || game.current_room == room_id::model_viewer;
    // Stops at the first that answers. If that was a pad's push, its latch is now shut, so the
    // push that starts key navigation does not also move the choice when the menu asks in the same
    // frame.
    return listening && (navigate_up(game) || navigate_down(game) || navigate_right(game) || navigate_left(game) ||
                         navigate_press(game) || navigate_next(game) || navigate_prev(game));
}

} // namespace fobby
