/*
 * Checks where the chase camera sits, how it turns, what makes it come closer and when it takes
 * the mouse. The tests build a playground, steer by key, mouse or a direct change to the player's
 * position, and read the camera's state after some frames. The player starts at x = 400 facing
 * east, so an unobstructed camera for one player is 144 behind, at x = 256. Tests of manual
 * turning set cam_auto_speed to 0, so that the camera does not swing back by itself.
 */
#include "gameplay/mechanisms/daisy.h"
#include "gameplay/playground.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

TEST(projection, sits_behind_and_above_and_tilts_overhead_in_a_top_down_area) {
    struct place {
        int players;
        bool overhead;
        double behind;
        double above;
    };
    for (const place& wanted :
         {place{1, false, 144, 73.6}, {1, true, 136.807, 253.6}, {2, false, 150, 76}, {2, true, 162.011, 308.511}}) {
        const char* zone = wanted.overhead ? "top_down_area = [{ x = 380, y = 380, scale = 3 }]" : "";
        playground play({.things = zone, .players = wanted.players});
        play.run(7);
        EXPECT_NEAR(400 - play.camera().cam_x, wanted.behind, 0.001);
        EXPECT_NEAR(play.camera().cam_z, wanted.above, 0.001);
    }
}

TEST(projection, starts_overhead_in_a_maze) {
    playground play({.level = 10});
    // A single frame is enough, so the tilt is there from the start and is not eased in.
    play.run();
    EXPECT_EQ(play.camera().cam_angle, 0.7);
}

TEST(projection, swings_round_a_player_who_walked_at_it_only_once_they_stop) {
    playground play;
    play.hold(key::s, 30);
    EXPECT_EQ(play.camera().camera_direction, 0);
    play.run(400);
    EXPECT_EQ(play.camera().camera_direction, 180);
}

TEST(projection, stays_where_it_was_turned_until_it_is_snapped) {
    playground play;
    play.game.preferences.cam_auto_speed[0] = 0;
    play.game.preferences.cam_invert[0] = -1;
    play.hold(key::e, 10);
    play.run(30);
    EXPECT_EQ(play.camera().camera_direction, 50);
    play.hold(key::r, 1);
    // A snap turns back 10 degrees a frame and goes on after the key is let go, so 50 becomes 40
    // now and 0 within the next 40 frames.
    EXPECT_EQ(play.camera().camera_direction, 40);
    play.run(40);
    EXPECT_EQ(play.camera().camera_direction, 0);

    play.hold(key::e, 10);
    play.hold(key::r, 1);
    // Ten frames of turning give 50, one frame of snapping leaves 40 and this one frame adds 5,
    // which makes 45. The jump that follows must not bring the snap back, or the camera would end
    // at 0.
    play.hold(key::e, 1);
    play.tap(key::space); // which takes up a snap that the mouse broke into
    play.run(40);
    EXPECT_EQ(play.camera().camera_direction, 45) << "a turn by key ends a snap";
}

TEST(projection, comes_in_front_of_whatever_would_hide_the_player) {
    // A wall from x = 300 is 16 thick, so its near face at 316 leaves 400 - 316 = 84. Blocks,
    // trees and height walls keep the camera 5 closer, at 79. The wall at 376 would leave only 8,
    // but the distance never drops below 20 here. A result of 144 means that the obstacle does not
    // count.
    const std::pair<const char*, double> obstacles[] = {
        {"wall = [{ x = 300, y = 380, y_scale = 3 }]", 84},
        {"wall = [{ x = 376, y = 380, y_scale = 3 }]", 20},
        {"platform = [{ x = 300, y = 380, y_scale = 3, z2 = 100 }]", 79},
        {"height_wall = [{ x = 300, y = 380, y_scale = 3 }]", 79},
        {"big_tree = [{ x = 308, y = 400, height = 100 }]", 79},
        {"platform = [{ x = 300, y = 380, y_scale = 3, z2 = 32 }]", 144}, // seen over
        {"platform = [{ x = 300, y = 392, z = 48, z2 = 64 }]", 144},      // small enough to see past
        {"moving_platform = [{ x = 300, y = 380, y_scale = 3, z2 = 100 }]", 79},
        {"wall = [{ x = 280, y = 384, x_scale = 4, angle = -30 }]", 92}, // by its turned edge, not its box
    };
    for (const auto& [obstacle, distance] : obstacles) {
        playground play({.things = obstacle});
        play.run(3);
        EXPECT_EQ(play.camera().cam_distance, distance) << obstacle;
    }
}

TEST(projection, comes_in_front_of_a_block_behind_a_teleporters_exit_in_the_frame_of_arrival_paused_or_not) {
    constexpr const char* teleporters = R"(
        teleporter = [{ x = 500, y = 400, z = 20, teleport_id = "#ff0000" },
                      { x = 640, y = 520, z = 90, teleport_id = "#ff0000" }]
        platform = [{ x = 560, y = 480, y_scale = 5, z2 = 200 }])";
    for (const int wait : {0, 1}) { // so that the frame of arrival is an even one and then an odd one
        playground play({.things = teleporters});
        play.run(wait);
        play.press(key::w);
        ASSERT_TRUE(play.run_until([&] { return play.hero().y > 500; }));
        EXPECT_LT(play.camera().cam_distance, 100) << "after waiting " << wait;
    }
    playground paused({.things = teleporters});
    paused.tap(key::p);
    // A camera left at the entrance would be near 500 - 144 = 356, on the far side of the block at
    // 560, which is what the first check rules out.
    paused.hero().x = 500;
    paused.run(3);
    EXPECT_GT(paused.camera().cam_x, 560) << "left at the entrance";
    EXPECT_LT(paused.camera().cam_distance, 100);
}

TEST(projection, measures_from_its_player_once_a_wall_has_pulled_it_all_the_way_in) {
    // The wall's near face leaves 8, raised to the minimum of 20. The platform behind it would
    // allow 400 - 366 - 5 = 29 by itself, so it must not decide the anchor.
    playground play({.things = "wall = [{ x = 376, y = 380, y_scale = 3 }]\n"
                               "platform = [{ x = 350, y = 380, y_scale = 3, z2 = 100 }]"});
    play.run(3);
    ASSERT_EQ(play.camera().cam_distance, 20);
    EXPECT_EQ(play.camera().anchor, play.hero().position());
}

TEST(projection, backs_out_gently) {
    playground play({.things = "wall = [{ x = 300, y = 380, y_scale = 3 }]"});
    play.run(3);
    play.hero().y = 600;
    play.run(2);
    // With the wall no longer in the way, the camera has gone from 84 to 96 in two frames instead
    // of jumping out to 144.
    EXPECT_EQ(play.camera().cam_distance, 96);
}

TEST(projection, looks_through_a_flower_head_that_is_close_to_it_alone) {
    playground play({.things = "daisy = [{ x = 280, y = 400, height = 64 }]", .players = 2});
    play.run(4);
    // There is one alpha for each view: the first camera, at x = 250, is right behind the flower,
    // while the second looks past it from y = 500.
    EXPECT_EQ(play.game.room.first<daisy>()->alpha, (std::array{0.5, 1.0}));
}

TEST(projection, a_snap_that_the_mouse_breaks_into_goes_on_after_the_next_jump) {
    playground play;
    play.game.preferences.cam_auto_speed[0] = 0;
    play.game.preferences.cam_mouse = true;
    play.hold(key::e, 10);
    play.hold(key::r, 1);
    play.host.devices.report_mouse_look(-192);
    play.run(40);
    const double turned = play.camera().camera_direction;
    EXPECT_NE(turned, 0);
    play.tap(key::space);
    play.run(40);
    EXPECT_EQ(play.camera().camera_direction, 0) << "from " << turned;
}

TEST(projection, captures_the_mouse_only_while_it_turns_the_camera) {
    playground play;
    play.game.preferences.cam_mouse = true;
    const auto move_mouse = [&](double pixels) {
        play.host.devices.report_mouse_look(pixels);
        play.run();
        return play.camera().camera_direction;
    };
    EXPECT_EQ(move_mouse(-500), 0) << "the first frame after a pause";
    // The reading is still 0, so the big sweep before it was dropped and not saved up, and a move
    // of 2 is too small to turn anything.
    EXPECT_EQ(move_mouse(-2), 0);
    EXPECT_DOUBLE_EQ(move_mouse(-192), 14);
    EXPECT_TRUE(play.host.screen.mouse_look);

    play.tap(key::escape);
    EXPECT_FALSE(play.host.screen.mouse_look);
    play.tap(key::escape);
    EXPECT_TRUE(play.host.screen.mouse_look);
}

TEST(projection, pauses_when_android_takes_the_pointer_back) {
    playground play({.platform = platform_code::android});
    play.game.preferences.cam_mouse = play.host.extension.can_lock_pointer = true;
    play.run(2);
    play.host.devices.report_mouse_look(-192);
    play.run();
    EXPECT_DOUBLE_EQ(play.camera().camera_direction, 14);
    // Clearing the flag from outside plays the part of the system taking the pointer; the game has
    // to notice it in the next frame.
    play.host.extension.pointer_locked = false;
    play.run();
    EXPECT_TRUE(play.shows(dialog_purpose::pause_menu));
}

} // namespace
} // namespace fobby
