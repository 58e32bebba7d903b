/*
 * Asks the capability functions about scripted machines that differ in platform, system version
 * and touch screen, and checks the pointer and the pad scan. A machine's answers are packed into
 * one string, so that a row shows them together.
 */
#include "core/capabilities.h"
#include "host/scripted/scripted_host.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

/// Touch screen, keyboard, windowed, can quit, file picker, pointer lock, and the default frame rate.
std::string answers(const platform_info& platform) {
    scripted_host host({.platform = platform});
    const input_state input{.android_has_touch = host.android().android_touch_screen()};
    std::string marks;
    // The order here is the order of the marks: "-xxx-x60" is no touch screen and no file picker,
    // yes to the other four, and 60 frames a second.
    for (const bool answer : {device_has_touchscreen(host, input), device_has_keyboard(host), device_is_windowed(host),
                              device_can_quit_game(host), device_has_SAF(host), device_can_lock_mouse(host)}) {
        marks += answer ? 'x' : '-';
    }
    return marks + std::to_string(get_default_frame_rate(host));
}

} // namespace

TEST(capabilities, differ_by_platform) {
    using enum platform_code;
    EXPECT_EQ(answers({linux_desktop}), "-xxx-x60");
    EXPECT_EQ(answers({macos, system_version(10, 6, 9)}), "-xxx-x60");
    // One step below 10.6.9, the marks for windowed and pointer lock are gone.
    EXPECT_EQ(answers({macos, system_version(10, 6, 8)}), "-x-x--60");
    EXPECT_EQ(answers({android}), "xx-xx-30");
    EXPECT_EQ(answers({ios}), "x-----30");
    EXPECT_EQ(answers({tizen}), "x--x--30");
    EXPECT_EQ(answers({windows_8}), "-x----60");
    EXPECT_EQ(answers({.code = universal_windows, .windows_touchscreen_available = true}), "xx----60");
}

TEST(capabilities, one_pointer_shows_at_most_and_on_a_desktop_it_is_the_games_own) {
    for (const auto& [code, own] : {std::pair(platform_code::linux_desktop, true), {platform_code::ios, false}}) {
        scripted_host host({.platform = {.code = code}});
        input_state input;
        for (const bool shown : {false, true}) {
            set_cursor_visible(host, input, shown);
            // Linux switches the game's own pointer and iOS the system's; the other one stays off
            // in both passes.
            EXPECT_EQ(input.draw_cursor, shown && own);
            EXPECT_EQ(host.screen.system_cursor, shown && !own);
        }
    }
}

TEST(capabilities, the_pad_scan_looks_past_empty_slots) {
    scripted_host host;
    input_state input;
    host.connect_pad(0);
    host.connect_pad(6);
    // Slots 1 to 5 are empty: the scan gives the highest slot in use, 6, but counts 2 pads.
    EXPECT_EQ(device_gamepad_last(host, input), 6);
    EXPECT_EQ(input.total_gamepads, 2);
}

} // namespace fobby
