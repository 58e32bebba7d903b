/*
 * Plays scripted games to check which codes and which threshold a pad ends up with. A test picks
 * the platform, connects a pad by its description and two counts, and runs frames so that the game
 * can take notice; only then does it read the game's map or the host's pad.
 */
#include "input/pad_map.h"
#include "scripted_game.h"

#include <gtest/gtest.h>

namespace fobby {

TEST(pad_map, a_rule_needs_its_platform_its_slot_and_the_exact_description) {
    struct example {
        platform_info platform;
        int slot;
        pad_identity pad;
        pad_code face1;
    };
    constexpr platform_info windows{.code = platform_code::windows};
    // The first row meets a rule and gets 1. Each of the next four differs from it in one thing
    // (the trailing space, one count, the other count, the slot) and gets pad_face1.
    for (const example& each : std::vector<example>{
             {windows, 4, {"USB Gamepad ", 10, 5}, 1},
             {windows, 4, {"USB Gamepad", 10, 5}, pad_face1},
             {windows, 4, {"USB Gamepad ", 10, 6}, pad_face1},
             {windows, 4, {"USB Gamepad ", 11, 5}, pad_face1},
             {windows, 3, {"USB Gamepad ", 10, 5}, pad_face1},
             {{.code = platform_code::macos, .is_64_bit = false}, 0, {"Bluetooth Gamepad", 310, 9}, 295},
             {{.code = platform_code::macos}, 0, {"Bluetooth Gamepad", 310, 9}, pad_face1},
             {{.code = platform_code::android}, 0, {"Anything", 12, 4}, 2},
             {{.code = platform_code::android}, 0, {"usb gamepad           ", 12, 4}, 1},
             {{.code = platform_code::android}, 0, {"HuiJia  USB GamePad", 12, 4}, 1},
         }) {
        scripted_game play({.platform = each.platform});
        play.host.extension.knows_buttons = false;
        play.host.connect_pad(each.slot, each.pad);
        play.run();
        EXPECT_EQ(play.game.pad_map[each.slot].map_face1, each.face1) << each.pad.description;
    }
}

TEST(pad_map, a_late_axis_is_used_from_its_first_report_until_the_pad_is_unplugged) {
    scripted_game play({.platform = {.code = platform_code::macos, .is_64_bit = false}});
    const auto left_vertical_after = [&](double reading) {
        play.host.devices.pads[0].report_axis(4, reading);
        play.run();
        return play.game.pad_map[0].map_axis_lv;
    };
    // The second round expects pad_axis_lv again for the first -1. It would read 4 if the mapping
    // learnt in the first round outlived the unplugging.
    for (int plugged_in = 0; plugged_in < 2; ++plugged_in) {
        play.host.connect_pad(0, {"USB Gamepad ", 11, 6});
        EXPECT_EQ(left_vertical_after(-1), pad_axis_lv);
        EXPECT_EQ(left_vertical_after(0), 4);
        EXPECT_EQ(left_vertical_after(-1), 4);
        play.host.devices.pads[0].disconnect();
        play.run();
    }
}

TEST(pad_map, playstation_pads_get_the_lighter_threshold) {
    scripted_game play;
    play.host.connect_pad(0, {"Sony Interactive Wireless Controller", 13, 6});
    play.host.connect_pad(1, {"Wireless Controller", 19, 6});
    play.host.connect_pad(2, {"Microsoft X-Box 360 pad", 11, 6});
    play.run(30);
    EXPECT_EQ(play.host.devices.pads[0].threshold, 0.11);
    EXPECT_EQ(play.host.devices.pads[1].threshold, 0.5);
    EXPECT_TRUE(gp_is_xb(play.host, 2));
    EXPECT_FALSE(gp_is_ps(play.host, no_device));

    // The same description and counts got 0.5 in slot 1 above, so here the platform alone makes
    // the difference.
    scripted_game on_windows({.platform = {.code = platform_code::windows}});
    on_windows.host.connect_pad(0, {"Wireless Controller", 19, 6});
    on_windows.run(30);
    EXPECT_EQ(on_windows.host.devices.pads[0].threshold, 0.11) << "there its counts give it away";
}

} // namespace fobby
