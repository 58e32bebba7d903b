/*
 * Chooses the button and axis numbers by which each pad is read, its threshold, and the family its
 * name points to. The layout depends on the platform first and then on what the pad says of
 * itself; without a special case the defaults of pad_layout hold. Layouts look for the description
 * exactly as the pad gives it, while the family checks search a lower-case copy for words. The
 * caller keeps the ready flags from one remapping to the next, as the older macOS layouts depend
 * on what was seen before.
 */
#include "input/pad_map.h"

#include "core/capabilities.h"
#include "input/pad_rules.h"

#include <algorithm>

namespace fobby {
namespace {

constexpr double playstation_threshold = 0.11;
constexpr double usual_threshold = 0.5;

// Slots 0 to 3 keep the default layout whatever pad they hold; the rules are looked up from slot 4
// on.
constexpr int windows_known_slots = 4;
constexpr pad_code desktop_select = 16;
constexpr pad_code android_select = 27;

// clang-format off
constexpr pad_layout android_raw_layout{
    .map_face1 = 2, .map_face2 = 1, .map_face3 = 3, .map_face4 = 0,
    .map_shoulder_l = 4, .map_shoulder_r = 5, .map_trigger_l = 6, .map_trigger_r = 7,
    .map_select = 8, .map_start = 9, .map_stick_l = 10, .map_stick_r = 11,
};

constexpr std::array android_turned_pads{
    "SZMy-power LTD CO.  Dual Box WII", "mayflash limited GameCube Controller Adapter", "usb gamepad           ",
};

constexpr std::array android_old_xbox_pads{
    "Microsoft X-Box pad (Japan)", "Microsoft X-Box pad v2 (US)", "Chinese-made Xbox Controller", "Old Xbox pad",
    "Logic3 Controller", "Generic X-Box pad", "InterAct 'PowerPad Pro' X-Box pad (Germany)",
};
// clang-format on

bool is_among(const std::string& description, const auto& descriptions) {
    // The whole text has to match, with its case and its spaces, so the double and trailing spaces
    // in the lists must stay.
    return std::ranges::find(descriptions, description) != descriptions.end();
}

void set_faces(pad_layout& layout, pad_code face1, pad_code face2, pad_code face3, pad_code face4) {
    layout.map_face1 = face1;
    layout.map_face2 = face2;
    layout.map_face3 = face3;
    layout.map_face4 = face4;
}

pad_layout unknown_android_layout(const std::string& description) {
    // Starts from the raw numbers and changes only what differs for the pad: the turned ones have
    // faces 1, 2, 0, 3 in place of 2, 1, 3, 0.
    pad_layout layout = android_raw_layout;
    if (is_among(description, android_turned_pads)) set_faces(layout, 1, 2, 0, 3);
    if (description == "HuiJia  USB GamePad") {
        set_faces(layout, 1, 2, 8, 7);
        layout.map_select = layout.map_axis_lh = layout.map_axis_lv = pad_absent;
        // The pad's left axes are read as the right stick, and the left stick is marked absent so
        // that one stick does not act as both.
        layout.map_axis_rh = pad_axis_lh;
        layout.map_axis_rv = pad_axis_lv;
    }
    return layout;
}

pad_layout android_layout(const android_extension& android, const std::string& description) {
    // Android's own mapping comes first. A pad it knows keeps the default numbers apart from
    // Select, and one it does not know is read by raw numbers.
    if (!android.android_gamepad_is_mapped(description)) return unknown_android_layout(description);
    // Here the buttons are mapped but the sticks are not, so the right stick's axes are given by
    // number as well.
    if (is_among(description, android_old_xbox_pads) && !android.android_gamepad_joysticks_are_mapped(description)) {
        return {.map_select = android_select, .map_axis_rh = 27, .map_axis_rv = 28};
    }
    return {.map_select = android_select};
}

pad_layout windows_layout(const pad_state& pad, int slot) {
    const pad_rule* rule = slot >= windows_known_slots ? find_windows_rule(pad.identity()) : nullptr;
    return rule ? rule->layout : pad_layout{};
}

pad_layout older_macos_layout(const pad_state& pad, bool& ready) {
    constexpr pad_code first_late = 4;
    constexpr pad_code second_late = 5;
    const pad_rule* rule = find_older_macos_rule(pad.identity());
    if (!rule) return {};

    pad_layout layout = rule->layout;
    // A late axis counts as present once it reads something other than -1, and a right stick needs
    // both of its axes to do so in the same call. The flag only ever goes up here: an axis that
    // has read 0 and is then pushed to -1 keeps its place in the layout.
    ready |= pad.axis(first_late) != -1 && (rule->late != late_axes::right_stick || pad.axis(second_late) != -1);
    // Until the flag is up the rule's own layout stands, so an axis that still rests at -1 is not
    // taken for a stick pushed all the way.
    if (ready && rule->late == late_axes::left_vertical) layout.map_axis_lv = first_late;
    if (ready && rule->late == late_axes::right_stick) {
        layout.map_axis_rh = first_late;
        layout.map_axis_rv = second_late;
    }
    return layout;
}

pad_layout layout_of(host& machine, int slot, bool& ready) {
    const pad_state& pad = machine.devices.pad(slot);
    switch (machine.platform.code) {
    case platform_code::android: return android_layout(machine.android(), pad.identity().description);
    case platform_code::linux_desktop: return {.map_select = desktop_select};
    case platform_code::windows: return windows_layout(pad, slot);
    case platform_code::macos:
        return machine.platform.is_64_bit ? pad_layout{.map_select = desktop_select} : older_macos_layout(pad, ready);
    default: return {};
    }
}

/// Empty for a slot without a pad.
std::string lower_case_description(const host& machine, int slot) {
    const pad_state& pad = machine.devices.pad(slot);
    // The empty text contains none of the words searched for, so both family checks say no for
    // such a slot.
    if (!machine.platform.supports_pads || !pad.is_connected()) return {};
    std::string description = pad.identity().description;
    for (char& letter : description) {
        // Only the letters A to Z change, and other bytes pass untouched. The words searched for
        // must be written in lower case to be found.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return description;
}

bool mentions(std::string_view description, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words,
                               [&](std::string_view word) { return description.find(word) != description.npos; });
}

/// Some PlayStation-style pads call themselves just "Wireless Controller", and only their counts give them away.
bool has_playstation_counts(const host& machine, const pad_identity& pad) {
    const auto has = [&](int buttons, int axes) { return pad.button_count == buttons && pad.axis_count == axes; };
    if (is_platform(machine, {platform_code::windows})) return has(19, 6);
    return is_platform(machine, {platform_code::macos}) && (has(14, 64) || has(16, 62));
}

} // namespace

// Goes over all slots, also those out of use: they get the default layout back and lose their
// ready flag, so that the next pad in the slot has to show its late axes afresh.
void remap_gamepads(game& game, pad_readiness& ready) {
    for (int slot = 0; slot < input_devices::most_pads; ++slot) {
        const bool in_use = slot < game.input_state.gamepad_devices && game.host.devices.pad(slot).is_connected();
        if (!in_use) ready[slot] = false;
        game.pad_map[slot] = in_use ? layout_of(game.host, slot, ready[slot]) : pad_layout{};
    }
}

bool gp_is_ps(const host& machine, int slot) {
    const std::string name = lower_case_description(machine, slot);
    // The space after the short names keeps them from matching inside a longer word: "ps3 " is
    // found in "ps3 pad" but not in "ps3000". The form with the space in front catches a name that
    // ends in it.
    return mentions(name, {"playstation", "ps1 ", "ps2 ", "ps3 ", "ps4 ", "ps5 ", " ps3", "dualshock"}) ||
           (mentions(name, {"sony"}) && mentions(name, {"wireless controller"})) ||
           (name == "wireless controller" && has_playstation_counts(machine, machine.devices.pad(slot).identity()));
}

bool gp_is_xb(const host& machine, int slot) {
    return mentions(lower_case_description(machine, slot), {"x-box", "xbox", "x360", "nvidia controller"});
}

void set_pad_thresholds(game& game) {
    for (int slot = 0; slot < game.input_state.gamepad_devices; ++slot) {
        // Depends on the pad now in the slot, so it has to run again when the pads change. Slots
        // from gamepad_devices on keep the threshold they had.
        game.host.devices.pads[slot].threshold = gp_is_ps(game.host, slot) ? playstation_threshold : usual_threshold;
    }
}

} // namespace fobby
