/*
 * Runs the frame-by-frame side of a level: before_step() handles pausing, the clocks and the
 * tutorial, step() the touch gestures, and timer_fired() the device checks and the end of the
 * level. The pause state steers much of it: the tutorial and the gestures stop while it is set.
 * The level_end and after_game_finish timers are set by the code that finishes a level.
 */
#include "gameplay/hud.h"

#include "core/capabilities.h"
#include "core/draw_depth.h"
#include "core/strings.h"
#include "gameplay/orb.h"
#include "input/menu_navigation.h"
#include "menus/level_dialogs.h"

#include <utility>

namespace fobby {
namespace {

constexpr double icon_spin = 2;
constexpr double device_watch_period = 10; // frames

void warn_of_lost_device(game& game, const phrase& warning) {
    if (!game.pause_state.pause) display_text_dialog(game, "", game.texts(warning));
}

} // namespace

hud::hud(fobby::game& game)
    : game_object(game), level(level_index_of(game.current_room) + 1), orbs_level(game.room.count<orb>()),
      tutorial(game), keyboard_connected(game.host.android().android_keyboard_connected()),
      gp_count(game.input_state.total_gamepads), gestures(game) {
    depth = draw_depth::hud;
    set_cursor_visible(game.host, game.input_state, false);
    set_timer(device_watch, device_watch_period + 1);
}

void hud::before_step() {
    watch_held_from_play(game);
    if (!game.pause_state.pause && game.host.window().is_suspended()) pause_game(game);
    hud_icons_angle = wrap_degrees(hud_icons_angle + icon_spin * game.frame_state.lag);
    if (navigate_pause(game)) {
        tutorial.followed(hint::pause);
        pause_game(game);
    }
    count_time();
    if (!game.pause_state.pause) tutorial.step();
}

void hud::timer_fired(int timer) {
    if (timer == level_end) return end_level();
    if (timer == after_game_finish) return show_level_complete();
    // Only device_watch gets this far, and it sets itself again. A new timer has to return above,
    // or it would run these checks and restart the watch.
    watch_keyboard();
    watch_gamepads();
    set_timer(device_watch, device_watch_period);
}

void hud::step() {
    const input_state& input = game.input_state;
    const bool by_finger = input.has_touch && input.touch_or_mouse_was_used != pointer_kind::mouse;
    if (!by_finger || game.party.two_player || game.pause_state.pause) return gestures.let_go();
    gestures.touch_stick_sp();
    gestures.touch_cam_sp();
}

void hud::count_time() {
    const double seconds = game.frame_state.lag / steps_per_second;
    if (!game.pause_state.pause) level_time += seconds;
    // After 10 seconds of play and 2.5 of banner, level_time is 10 and level_time_2 is 12.5.
    if (!game.pause_state.pause || shows_banner()) level_time_2 += seconds;
}

bool hud::shows_banner() const {
    return timer_stop && !game.room.exists<dialog>();
}

void hud::watch_keyboard() {
    // The exchange stores the new state and hands back the old, so one lost keyboard gives one
    // warning at most.
    const bool had_one = std::exchange(keyboard_connected, game.host.android().android_keyboard_connected());
    if (had_one && !keyboard_connected && !game.input_state.gamepad_mode) {
        warn_of_lost_device(game, str_disconnected_keyboard);
    }
}

void hud::watch_gamepads() {
    // Windows hides the pads from a window that is in the background.
    if (is_platform(game.host, {platform_code::windows}) && game.host.window().is_suspended()) return;
    // Going from 2 to 1 can warn, from 1 to 2 cannot. The return above comes before the exchange,
    // so the count from before the window went to the background is kept for a later comparison.
    const int had = std::exchange(gp_count, game.input_state.total_gamepads);
    if (gp_count < had) warn_of_lost_device(game, str_disconnected_gamepad);
}

} // namespace fobby
