/*
 * Answers what the current machine can do, mostly from its platform code and in part from flags
 * and live device state. The small predicates at the top group platforms, and the public functions
 * combine them, so a platform added to a group changes several answers at once. Calls to
 * `android()` sit behind an `is_android` test, and that order must be kept.
 */
#include "core/capabilities.h"

#include <algorithm>

namespace fobby {
namespace {

using enum platform_code;

bool is_old_macos(const host& machine) {
    // The code is tested first because version numbers mean something only within one platform.
    // Version 10.6.8 itself still counts as old.
    return machine.platform.code == macos && machine.platform.version <= system_version(10, 6, 8);
}

bool is_desktop(const host& machine) {
    return is_platform(machine, {windows, macos, linux_desktop});
}

bool is_windows_app(const host& machine) {
    return is_platform(machine, {windows_8, universal_windows});
}

bool is_touch_only(const host& machine) {
    return is_platform(machine, {ios, windows_phone, tizen});
}

bool is_touch_windows_app(const host& machine) {
    return is_windows_app(machine) && machine.platform.windows_touchscreen_available;
}

} // namespace

bool is_platform(const host& machine, std::initializer_list<platform_code> among) {
    return std::ranges::find(among, machine.platform.code) != among.end();
}

bool device_has_touchscreen(const host& machine, const input_state& input) {
    // On Android the answer is the flag that the game controller refreshes as it runs, so it can
    // change during play; elsewhere it follows from the platform.
    return is_android(machine) ? input.android_has_touch : device_has_mouse_hoover(machine);
}

bool device_has_mouse_hoover(const host& machine) {
    return is_android(machine) || is_touch_only(machine) || is_touch_windows_app(machine);
}

bool device_has_keyboard(const host& machine) {
    // Android counts as having one, whether or not a keyboard is attached.
    return !is_touch_only(machine);
}

bool device_is_windowed(const host& machine) {
    return is_desktop(machine) && !is_old_macos(machine);
}

bool device_can_quit_game(const host& machine) {
    return !is_platform(machine, {windows_8, universal_windows, ios});
}

bool device_is_television(host& machine) {
    return is_android(machine) && machine.android().android_is_television();
}

bool device_has_SAF(host& machine) {
    return is_android(machine) && machine.android().should_have_SAF();
}

bool device_can_lock_mouse(host& machine) {
    return is_android(machine) ? machine.android().android_pointer_lock_support() : device_is_windowed(machine);
}

bool device_has_mp(const host& machine) {
    return machine.platform.supports_pads || device_has_keyboard(machine);
}

bool device_draws_cursor(const host& machine) {
    // Never true on Android or a touch-only platform, and on a Windows app only without a touch
    // screen.
    return !device_has_mouse_hoover(machine);
}

bool fog_shader_available(const host& machine) {
    return machine.platform.supports_shaders && !is_old_macos(machine);
}

int get_default_frame_rate(host& machine) {
    constexpr double large_side = 900;
    if (!is_android(machine)) return is_touch_only(machine) ? 30 : 60;
    const vec2 size = machine.window().size();
    // Both sides must exceed the limit: 1280 by 800 gets 30, while 1920 by 1080 gets 60 if the
    // Android side agrees.
    return size.x > large_side && size.y > large_side && machine.android().android_default_to_60_fps() ? 60 : 30;
}

int device_gamepad_last(const host& machine, input_state& input) {
    if (!machine.platform.supports_pads) return -1;
    // Empty slots may lie between pads. With pads in slots 0 and 2 the result is 2 and the count
    // is 2; the controller adds one to the result, giving a bound for slots, where -1 becomes 0.
    int last = -1;
    input.total_gamepads = 0;
    for (int slot = 0; slot < machine.devices.pad_slot_count(); ++slot) {
        if (!machine.devices.pad(slot).is_connected()) continue;
        ++input.total_gamepads;
        last = slot;
    }
    return last;
}

bool right_click_pressed(host& machine) {
    return is_android(machine) ? machine.android().android_right_click_pressed()
                               : machine.devices.right_button.pressed();
}

void set_cursor_visible(host& machine, input_state& input, bool shown) {
    // Where Android can change its own cursor, `draw_cursor` is left as it was.
    if (is_android(machine) && machine.android().android_can_change_cursor()) {
        machine.android().android_set_cursor(shown ? android_cursor::pointer : android_cursor::hidden);
        return;
    }
    input.draw_cursor = shown && device_draws_cursor(machine);
    // At most one pointer shows: the system's is hidden whenever the game draws its own.
    machine.window().show_system_cursor(shown && !input.draw_cursor);
}

} // namespace fobby
