/*
 * Feeds key and pad reports in between frames and checks the pressed, held and released states
 * that each frame then shows, and that a pad's slot number outlives its disconnection.
 */
#include "host/input_devices.h"

#include <gtest/gtest.h>

namespace fobby {

TEST(input_devices, a_tap_between_two_frames_is_not_lost) {
    input_devices devices;
    // Both reports arrive before one frame, yet the press shows in the first frame and the release
    // in the second, so the third finds the key idle.
    devices.report_key(key::space, true);
    devices.report_key(key::space, false);
    devices.begin_frame();
    EXPECT_TRUE(devices.kbd_key_pressed(key::space));
    devices.begin_frame();
    EXPECT_TRUE(devices.kbd_key_released(key::space));
    devices.begin_frame();
    EXPECT_FALSE(devices.kbd_key_held(key::space) || devices.kbd_key_released(key::space));
}

TEST(input_devices, pads_keep_their_slots_and_an_empty_slot_reads_idle) {
    input_devices devices;
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(devices.connect_pad({}), slot);
    devices.pads[1].report_button(pad_face1, 1);
    devices.pads[1].report_axis(pad_axis_lh, -1);
    devices.begin_frame();
    EXPECT_TRUE(devices.pad(1).button(pad_face1).pressed());

    // The slot reads idle at once, with no new frame begun, and stays counted; the next pad takes
    // slot 1 rather than a seventh.
    devices.pads[1].disconnect();
    EXPECT_FALSE(devices.pad(1).button(pad_face1).held());
    EXPECT_EQ(devices.pad(1).axis(pad_axis_lh), 0);
    EXPECT_FALSE(devices.pad(-2).is_connected());
    EXPECT_EQ(devices.pad_slot_count(), 6);
    EXPECT_EQ(devices.connect_pad({}), 1);
}

} // namespace fobby
