#pragma once

#include "core/records.h"
#include "host/host.h"

// What the machine can do. Every difference between platforms is decided at run time, and nearly all of them here.

namespace fobby {

bool is_platform(const host& machine, std::initializer_list<platform_code> among);

inline bool is_android(const host& machine) {
    return machine.platform.code == platform_code::android;
}

bool device_has_touchscreen(const host& machine, const input_state& input);
/// True where the pointer may be a finger, and so cannot hover.
bool device_has_mouse_hoover(const host& machine);
bool device_has_keyboard(const host& machine);
bool device_is_windowed(const host& machine);
bool device_can_quit_game(const host& machine);
bool device_is_television(host& machine);
/// Whether there is a system file picker to export and import with.
bool device_has_SAF(host& machine);
bool device_can_lock_mouse(host& machine);
bool device_has_mp(const host& machine);
/// Whether the game draws its own pointer here.
bool device_draws_cursor(const host& machine);
bool fog_shader_available(const host& machine);
int get_default_frame_rate(host& machine);

/// The highest slot with a pad in it, or -1. Also counts the pads into `total_gamepads`.
int device_gamepad_last(const host& machine, input_state& input);
bool right_click_pressed(host& machine);
void set_cursor_visible(host& machine, input_state& input, bool shown);

} // namespace fobby
