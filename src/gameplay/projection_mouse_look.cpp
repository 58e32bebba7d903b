/*
 * Turns the camera by the mouse, or on Android by the locked pointer. Before each step the owning
 * camera either reads the movement or gives the mouse back, as it does on pause, when the setting
 * is off, and at room end. wants_pointer records that it was asked for, so release_mouse gives
 * back only what this camera took.
 */
#include "core/capabilities.h"
#include "gameplay/projection.h"
#include "gameplay/tutorial.h"
#include "menus/level_dialogs.h"

#include <utility>

namespace fobby {
namespace {

constexpr double turn_per_screen = 140; // degrees
constexpr double mouse_jitter = 2;      // pixels

} // namespace

void projection::before_step() {
    if (!owns_mouse()) return;
    if (game.pause_state.pause || !game.preferences.cam_mouse) {
        release_mouse();
    } else if (is_android(game.host)) {
        look_by_android_pointer();
    } else {
        look_by_mouse();
    }
    // Stored after the look, so the first step after a pause still sees true and drops that step's
    // movement.
    just_unpaused = game.pause_state.pause;
}

void projection::room_end() {
    release_mouse();
}

/// On a shared keyboard the mouse lies beside player 2.
bool projection::owns_mouse() const {
    const party& players = game.party;
    if (index() == 0) return !players.two_player || players.gp_1 != left_keyboard;
    return players.gp_2 == right_keyboard;
}

void projection::look_by_mouse() {
    window& screen = game.host.window();
    if (!std::exchange(wants_pointer, true)) screen.set_mouse_look(true);
    turn_by_mouse(-game.host.devices.mouse_look(), screen.display_width());
}

void projection::look_by_android_pointer() {
    android_extension& android = game.host.android();
    wants_pointer = true;
    if (pointer_is_locked) {
        turn_by_mouse(android.android_pointer_get_x(), android.android_screen_width());
    } else {
        android.android_pointer_lock();
    }
    const bool was_locked = std::exchange(pointer_is_locked, android.android_pointer_get_locked());
    // Losing the lock pauses the game. release_mouse clears pointer_is_locked itself, so letting
    // go on purpose does not count as a loss.
    if (was_locked && !pointer_is_locked) pause_game(game);
}

void projection::release_mouse() {
    if (!std::exchange(wants_pointer, false)) return;
    pointer_is_locked = false;
    if (is_android(game.host)) {
        game.host.android().android_pointer_unlock();
    } else {
        game.host.window().set_mouse_look(false);
    }
}

void projection::turn_by_mouse(double pixels_left, double screen_width) {
    // The width check keeps the division below from dividing by zero.
    if (just_unpaused || std::abs(pixels_left) <= mouse_jitter || screen_width <= 0) return;
    // 192 pixels on a screen 1920 wide make 14 degrees, before the setting scales them.
    turn_keeping_snap(pixels_left / screen_width * turn_per_screen, 0); // unlike the keys, the pad and a finger
    game.input_state.show_touch = false;
    hint_followed(game, hint::turn_camera);
}

} // namespace fobby
