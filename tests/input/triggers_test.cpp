/*
 * Checks how keys, mouse and pads become movement, jumps and camera turns, and which player each
 * device serves. Tests assign devices through the party's settings where the defaults won't do,
 * feed input to a playground, and compare the heroes and cameras of both players, so that input
 * reaching the wrong one shows.
 */
#include "gameplay/playground.h"
#include "input/turntable.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

TEST(triggers, right_beats_left_and_back_beats_forward) {
    playground play;
    for (const key each : {key::a, key::right, key::keypad_8, key::s}) play.press(each);
    play.run();
    EXPECT_EQ(play.hero().sideways, 1);
    EXPECT_EQ(play.hero().forward, -1);
}

TEST(triggers, halves_of_a_keyboard_and_the_mouse_each_serve_one_player) {
    playground play({.players = 2});
    play.game.party.gp_1 = left_keyboard;
    play.game.party.gp_2 = right_keyboard;
    play.game.preferences.cam_mouse = true;
    play.tap(0, pad_face1);
    play.tap(key::z);
    EXPECT_EQ(play.level().jump_count, 0);

    play.host.devices.report_mouse_look(-192);
    play.hold(key::keypad_3, 1);
    EXPECT_EQ(play.camera(1).camera_direction, 0);
    // The mouse and the keypad key turn opposite ways and both reach the second camera, which
    // leaves 9.
    EXPECT_DOUBLE_EQ(play.camera(2).camera_direction, 14 - 5);

    play.press(key::w);
    play.hold(key::enter, 5);
    EXPECT_GT(play.hero(1).x, 400);
    EXPECT_EQ(play.hero(1).z, 0);
    EXPECT_EQ(play.hero(2).x, 400);
    EXPECT_GT(play.hero(2).z, 0);
}

TEST(triggers, a_pad_that_is_nobodys_does_nothing) {
    playground play({.players = 2});
    play.game.party.gp_1 = whole_keyboard;
    // The second player's device is left at its default, which takes pad 1 and not pad 0.
    play.tap(0, pad_dpad_up);
    EXPECT_FALSE(play.game.input_state.gamepad_mode);
    play.tap(1, pad_dpad_up);
    EXPECT_TRUE(play.game.input_state.gamepad_mode);
    EXPECT_EQ(play.hero(1).x, 400);
    EXPECT_GT(play.hero(2).x, 400);
}

TEST(triggers, turn_a_turntable_in_the_model_viewer_but_not_in_a_menu) {
    for (const auto& [where, turned] : {std::pair(room_id::model_viewer, 10), {room_id::title_screen, 0}}) {
        playground play;
        play.enter(where);
        const turntable& table = play.game.make<turntable>();
        play.hold(key::a, 3);
        play.hold(key::e, 1);
        // Three frames of one key and one frame of the other add up to 10 in the model viewer.
        EXPECT_EQ(table.camera_direction, turned);
    }
}

} // namespace
} // namespace fobby
