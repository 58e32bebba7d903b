/*
 * Supplies the raw button and axis numbers of pads that need a layout of their own, from two fixed
 * tables, one for Windows and one for older macOS. Both public functions hand their table and the
 * pad's identity to the same search, which compares the description and both counts exactly and
 * gives back the matching row or null. The tables are constant and nothing is kept between calls,
 * so calls may come in any order. The caller has to pick the function that fits the platform,
 * because one description can stand in both tables with other counts and other numbers.
 */
#include "input/pad_rules.h"

#include <algorithm>
#include <span>

namespace fobby {
namespace {

// The blanks in a description are the pad's own, and count.
// clang-format off
constexpr std::array<pad_rule, 19> windows_rules{{
    {"USB Gamepad ", 10, 5,
     {.map_face1 = 1, .map_face2 = 2, .map_face3 = 0, .map_face4 = 3, .map_axis_lv = 4, .map_axis_rh = 5,
      .map_axis_rv = 6}},
    {"Mayflash Wiimote PC Adapter", 16, 4,
     {.map_shoulder_r = pad_absent, .map_select = 5, .map_dpad_up = 12, .map_dpad_down = 14, .map_dpad_left = 15,
      .map_dpad_right = 13}},
    {"GameCube Controller Adapter", 20, 6,
     {.map_face1 = 1, .map_face2 = 2, .map_face3 = 0, .map_face4 = 3, .map_shoulder_l = 6, .map_shoulder_r = 7,
      .map_trigger_l = 4, .map_trigger_r = 5, .map_dpad_up = 12, .map_dpad_down = 14, .map_dpad_left = 15,
      .map_dpad_right = 13}},
    {"Dual Box WII", 20, 4,
     {.map_face1 = 1, .map_face2 = 2, .map_face3 = 0, .map_face4 = 3, .map_shoulder_l = 6, .map_shoulder_r = 7,
      .map_trigger_l = 4, .map_trigger_r = 5, .map_dpad_up = 12, .map_dpad_down = 14, .map_dpad_left = 15,
      .map_dpad_right = 13}},
    {"USB GamePad", 20, 4,
     {.map_face1 = 1, .map_face2 = 2, .map_face3 = 0, .map_face4 = 7, .map_shoulder_l = pad_absent, .map_shoulder_r = 6,
      .map_trigger_l = pad_absent, .map_trigger_r = 8, .map_select = pad_absent, .map_dpad_up = 12, .map_dpad_down = 14,
      .map_dpad_left = 15, .map_dpad_right = 13}},
    {"Gemini Industries Inc. ", 16, 4,
     {.map_face1 = 2, .map_face2 = 3, .map_face3 = 0, .map_face4 = 1, .map_select = 10, .map_start = 11,
      .map_dpad_up = 12, .map_dpad_down = 14, .map_dpad_left = 15, .map_dpad_right = 13}},
    {"PS3 Controller", 13, 4,
     {.map_face1 = 11, .map_face2 = 10, .map_face3 = 9, .map_face4 = 8, .map_shoulder_l = 12, .map_shoulder_r = 13,
      .map_trigger_l = 14, .map_trigger_r = 15, .map_select = 6, .map_start = 7, .map_stick_l = 4, .map_stick_r = 5}},
    {"NGS Phantom", 17, 5,
     {.map_face1 = 0, .map_face2 = 3, .map_face3 = 1, .map_face4 = 2, .map_shoulder_l = 6, .map_shoulder_r = 7,
      .map_trigger_l = 4, .map_trigger_r = 5, .map_select = 16}},
    {"Mayflash WiiU Pro Game Controller Adapter (DInput)", 17, 4,
     {.map_face1 = 1, .map_face2 = 0, .map_face3 = 3, .map_face4 = 2, .map_select = 16}},
    {"NEXT Classic USB Game Controller", 23, 2,
     {.map_face1 = 1, .map_face2 = 17, .map_face3 = 0, .map_face4 = 18, .map_shoulder_l = 19, .map_shoulder_r = 20,
      .map_select = 16}},
    {"GamePad Pro USB", 17, 4,
     {.map_select = 16}},
    {"PS1 USB", 17, 4,
     {.map_select = 16}},
    {"Piranha xtreme", 17, 4,
     {.map_shoulder_l = 6, .map_shoulder_r = 7, .map_trigger_l = 4, .map_trigger_r = 5, .map_select = 16}},
    {"PS2 USB", 17, 5,
     {.map_select = 16}},
    {"Sony DualShock 4", 20, 6,
     {.map_select = 19}},
    {"Core (Plus) Wired Controller", 18, 4,
     {.map_face1 = 2, .map_face2 = 1, .map_face3 = 3, .map_face4 = 0, .map_dpad_up = 14, .map_dpad_down = 16,
      .map_dpad_left = 17, .map_dpad_right = 15}},
    {"Wireless Controller", 19, 6,
     {.map_face1 = 1, .map_face2 = 2, .map_face3 = 0, .map_face4 = 3, .map_dpad_up = 15, .map_dpad_down = 17,
      .map_dpad_left = 18, .map_dpad_right = 16, .map_axis_rv = 5}},
    {"NVIDIA Controller v01.04", 22, 8,
     {.map_face1 = 11, .map_face2 = 10, .map_face3 = 9, .map_face4 = 8, .map_shoulder_l = pad_absent,
      .map_shoulder_r = pad_absent, .map_trigger_l = 7, .map_trigger_r = 6, .map_select = 13, .map_start = 3,
      .map_stick_l = 5, .map_stick_r = 4, .map_dpad_up = 18, .map_dpad_down = 20, .map_dpad_left = 21,
      .map_dpad_right = 19, .map_axis_rh = 3, .map_axis_rv = 6}},
    {"OUYA Controller", 17, 6,
     {.map_shoulder_l = pad_absent, .map_shoulder_r = pad_absent, .map_select = 4, .map_start = 5}},
}};

// Raw numbers count from 0 and need not be small: "Bluetooth Gamepad" reports 310 buttons and has
// its own between 295 and 309, and the Joy-Con stick is on axes 1184 and 1185 of 1190. A field
// that a row leaves out keeps the default of pad_layout, and the fields a row does name must
// follow the order in which pad_layout declares them. A new row needs the 23 raised with it, or
// the table no longer compiles; a number set too high would add blank rows at the end.
constexpr std::array<pad_rule, 23> older_macos_rules{{
    {"Android Gamepad", 15, 8,
     {.map_face3 = 3, .map_face4 = 4, .map_shoulder_l = 6, .map_shoulder_r = 7, .map_trigger_l = 8, .map_trigger_r = 9,
      .map_select = 10, .map_start = 11, .map_stick_l = 13, .map_stick_r = 14, .map_dpad_up = pad_absent,
      .map_dpad_down = pad_absent, .map_dpad_left = pad_absent, .map_dpad_right = pad_absent}},
    {"USB Gamepad ", 11, 6,
     {.map_face1 = 1, .map_face2 = 2, .map_face3 = 0, .map_face4 = 3, .map_axis_lh = 3, .map_axis_rh = 3,
      .map_axis_rv = 2}, late_axes::left_vertical},
    {"GamePad Pro USB ", 10, 2,
     {.map_face1 = 1, .map_face2 = 2, .map_face3 = 0, .map_face4 = 3}},
    {"Mayflash WiiU Pro Game Controller Adapter", 48, 24,
     {.map_face1 = 2, .map_face2 = 1, .map_face3 = 3, .map_face4 = 0}},
    {"Bluetooth Gamepad", 310, 9,
     {.map_face1 = 295, .map_face2 = 296, .map_face3 = 298, .map_face4 = 299, .map_shoulder_l = 301,
      .map_shoulder_r = 302, .map_trigger_l = 303, .map_trigger_r = 304, .map_select = 305, .map_start = 306,
      .map_stick_l = 308, .map_stick_r = 309, .map_axis_lh = 3, .map_axis_lv = 4, .map_axis_rh = 5, .map_axis_rv = 6}},
    {"usb gamepad           ", 11, 2,
     {.map_face1 = 1, .map_face2 = 2, .map_face3 = 0, .map_face4 = 3}},
    {"Generic   USB  Joystick  ", 13, 7,
     {.map_face1 = 2, .map_face2 = 1, .map_face3 = 3, .map_face4 = 0, .map_axis_rh = 3, .map_axis_rv = 4}},
    {"2In1 USB Joystick", 13, 7,
     {.map_face1 = 2, .map_face2 = 1, .map_face3 = 3, .map_face4 = 0, .map_axis_lh = 2, .map_axis_lv = 3,
      .map_axis_rh = 0, .map_axis_rv = 1}},
    {"Twin USB Joystick", 26, 12,
     {.map_face1 = 2, .map_face2 = 1, .map_face3 = 3, .map_face4 = 0, .map_shoulder_l = 6, .map_shoulder_r = 7,
      .map_trigger_l = 4, .map_trigger_r = 5, .map_axis_lh = 2, .map_axis_lv = 3, .map_axis_rh = 1, .map_axis_rv = 0}},
    {"GameCube Controller Adapter", 64, 32,
     {.map_face1 = 1, .map_face2 = 2, .map_face3 = 0, .map_face4 = 3, .map_dpad_up = 12, .map_dpad_down = 14,
      .map_dpad_left = 15, .map_dpad_right = 13, .map_axis_rh = 3, .map_axis_rv = 2}},
    {"Dual Box WII", 17, 7,
     {.map_face1 = 1, .map_face2 = 2, .map_face3 = 0, .map_face4 = 3, .map_shoulder_l = 6, .map_shoulder_r = 7,
      .map_trigger_l = 4, .map_trigger_r = 5, .map_dpad_up = 12, .map_dpad_down = 14, .map_dpad_left = 15,
      .map_dpad_right = 13, .map_axis_lh = 2, .map_axis_lv = 3, .map_axis_rh = 0, .map_axis_rv = 1}},
    {"USB GamePad", 34, 12,
     {.map_face1 = 1, .map_face2 = 2, .map_face3 = 8, .map_face4 = 7, .map_shoulder_l = pad_absent, .map_shoulder_r = 6,
      .map_trigger_l = pad_absent, .map_trigger_r = 5, .map_select = pad_absent, .map_dpad_up = 12, .map_dpad_down = 14,
      .map_dpad_left = 15, .map_dpad_right = 13}},
    {"Gemini Industries Inc. ", 12, 6,
     {.map_face1 = 2, .map_face2 = 3, .map_face3 = 0, .map_face4 = 1, .map_select = 10, .map_start = 11,
      .map_stick_l = 8, .map_stick_r = 9, .map_axis_rh = 3, .map_axis_rv = 2}},
    {"USB Gamepad ", 13, 7,
     {.map_face1 = 2, .map_face2 = 1, .map_face3 = 3, .map_face4 = 0, .map_shoulder_l = 6, .map_shoulder_r = 7,
      .map_trigger_l = 4, .map_trigger_r = 5, .map_axis_lh = 3, .map_axis_rh = 2,
      .map_axis_rv = 1}, late_axes::left_vertical},
    {"VR BOX          ", 293, 5,
     {.map_face1 = 7, .map_face2 = 0, .map_face3 = 10, .map_face4 = 11, .map_trigger_l = 14, .map_start = 13,
      .map_stick_l = 8, .map_stick_r = 9, .map_dpad_down = pad_absent, .map_dpad_right = pad_absent}},
    {"Mayflash Wiimote PC Adapter", 48, 24,
     {.map_shoulder_r = pad_absent, .map_select = 5}},
    {"Wireless Controller", 14, 64,
     {.map_face1 = 1, .map_face2 = 2, .map_face3 = 0, .map_face4 = 3}},
    {"Wireless Controller", 16, 62,
     {.map_face1 = 1, .map_face2 = 2, .map_face3 = 0, .map_face4 = 3}},
    {"Core (Plus) Wired Controller", 14, 6,
     {.map_face1 = 2, .map_face2 = 1, .map_face3 = 3, .map_face4 = 0, .map_axis_lh = 2, .map_axis_lv = 3,
      .map_axis_rh = pad_absent, .map_axis_rv = pad_absent}, late_axes::right_stick},
    {"NVIDIA Controller v01.04", 18, 328,
     {.map_face1 = 3, .map_face2 = 4, .map_face3 = 5, .map_face4 = 6, .map_shoulder_l = pad_absent,
      .map_shoulder_r = pad_absent, .map_trigger_l = 7, .map_trigger_r = 8, .map_select = 16, .map_start = 11,
      .map_stick_l = 9, .map_stick_r = 10, .map_dpad_up = pad_absent, .map_dpad_down = pad_absent,
      .map_dpad_left = pad_absent, .map_dpad_right = pad_absent}},
    {"OUYA Game Controller", 19, 20,
     {.map_face1 = 3, .map_face2 = 6, .map_face3 = 4, .map_face4 = 5, .map_shoulder_l = pad_absent,
      .map_shoulder_r = pad_absent, .map_trigger_l = 15, .map_trigger_r = 16, .map_select = 7, .map_start = 8,
      .map_stick_l = 9, .map_stick_r = 10, .map_dpad_up = 11, .map_dpad_down = 12, .map_dpad_left = 13,
      .map_dpad_right = 14, .map_axis_lh = pad_absent, .map_axis_lv = pad_absent, .map_axis_rh = pad_absent,
      .map_axis_rv = pad_absent}},
    {"Joy-Con (R)", 16, 1190,
     {.map_face1 = 1, .map_face2 = 0, .map_face3 = 3, .map_face4 = 2, .map_shoulder_l = 4, .map_shoulder_r = 5,
      .map_trigger_l = pad_absent, .map_trigger_r = pad_absent, .map_select = pad_absent, .map_start = 9,
      .map_stick_l = 11, .map_stick_r = pad_absent, .map_dpad_up = pad_absent, .map_dpad_down = pad_absent,
      .map_dpad_left = pad_absent, .map_dpad_right = pad_absent, .map_axis_lh = 1184, .map_axis_lv = 1185,
      .map_axis_rh = pad_absent, .map_axis_rv = pad_absent}},
    {"Joy-Con (L)", 16, 1190,
     {.map_face1 = 1, .map_face2 = 0, .map_face3 = 3, .map_face4 = 2, .map_shoulder_l = 4, .map_shoulder_r = 5,
      .map_trigger_l = pad_absent, .map_trigger_r = pad_absent, .map_select = pad_absent, .map_start = 8,
      .map_stick_l = 10, .map_stick_r = pad_absent, .map_dpad_up = pad_absent, .map_dpad_down = pad_absent,
      .map_dpad_left = pad_absent, .map_dpad_right = pad_absent, .map_axis_lh = 1184, .map_axis_lv = 1185,
      .map_axis_rh = pad_absent, .map_axis_rv = pad_absent}},
}};
// clang-format on

const pad_rule* find_rule(std::span<const pad_rule> rules, const pad_identity& pad) {
    // The description alone does not settle a match. Among the older macOS rules "USB Gamepad "
    // stands twice: a pad with 13 buttons and 7 axes passes over the row for 11 and 6 and takes
    // the later one, where map_face1 is 2 and not 1. Case and blanks count too, so "USB GamePad"
    // is another pad. The first match wins, but no two rows of a table agree in all three values,
    // so the order of the rows has no effect. A new row must keep it so, or the later twin is
    // never reached.
    const auto found = std::ranges::find_if(rules, [&](const pad_rule& rule) {
        return rule.description == pad.description && rule.buttons == pad.button_count && rule.axes == pad.axis_count;
    });
    // The end of the span is not a rule and must not be dereferenced, so a pad without a match
    // becomes null here. Otherwise the pointer leads into the constant table itself and not into
    // the span, which is gone after the return. It therefore stays valid for as long as the
    // program runs, and the caller neither frees it nor needs a copy.
    return found != rules.end() ? &*found : nullptr;
}

} // namespace

// A pad called "Sony DualShock 4" with 20 buttons and 6 axes gets a rule that changes map_select
// to 19 and nothing else; with 19 buttons it gets null. No row of this table names late axes, so a
// rule from here has late_axes::none. Where a row sets the d-pad, its raw numbers run clockwise
// from up: 12 up, 13 right, 14 down and 15 left on "Dual Box WII", or 18 to 21 in the same order
// on "NVIDIA Controller v01.04".
const pad_rule* find_windows_rule(const pad_identity& pad) {
    return find_rule(windows_rules, pad);
}

// The numbers of the Windows table do not carry over. "NVIDIA Controller v01.04" has 18 buttons
// and 328 axes here, with map_face1 on 3, but 22 and 8 there, with map_face1 on 11; asked of the
// wrong table, it gets null. A rule from here can name late axes, as both "USB Gamepad " rows and
// "Core (Plus) Wired Controller" do, so the caller has to look at `late` before it relies on the
// layout.
const pad_rule* find_older_macos_rule(const pad_identity& pad) {
    return find_rule(older_macos_rules, pad);
}

} // namespace fobby
