/*
 * Checks how a player moves by itself: jumping, walking, following a stick, sliding on ice and
 * gliding from a leaf. Each test feeds input to a playground, runs a set number of frames and
 * compares position, speed or sound. Tests that loop over frame rates mostly scale their frame
 * counts by fps, so that the same stretch of time is compared.
 */
#include "gameplay/playground.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace fobby {
namespace {

TEST(player, jumps_to_the_same_height_at_every_frame_rate_and_once_for_each_press) {
    // The peaks differ by about 2 units between the rates, but all lie between the 40 that a jump
    // must clear and the 46 that it must not.
    for (const auto& [fps, top] : {std::pair(30, 42.846), {60, 42.164}, {15, 44.268}}) {
        playground play({.fps = fps});
        play.press(key::space);
        EXPECT_NEAR(play.peak(3 * fps), top, 0.001) << fps;
        EXPECT_EQ(play.hero().z, 0);
        EXPECT_EQ(play.level().jump_count, 1);

        play.release(key::space);
        // One frame has to pass with the key up, or the next press would look like the same one
        // still held.
        play.run();
        play.hold(key::space, 1);
        EXPECT_EQ(play.level().jump_count, 2);
    }
}

TEST(player, walks_75_a_second_and_stops_within_5) {
    for (const int fps : {30, 60}) {
        playground play({.fps = fps});
        play.hold(key::w, fps);
        play.run(); // a frame moves by what the one before it asked for
        EXPECT_NEAR(play.hero().x, 475, 1e-9);
        play.run(fps);
        EXPECT_LT(play.hero().x, 480);
        EXPECT_EQ(play.hero().y, 400);
        EXPECT_GT(play.times_played(sound::snd_land), 0);
        EXPECT_EQ(play.hero().bob.hop_spot, 0);
    }
}

TEST(player, goes_to_the_right_of_the_screen_on_d_wherever_the_camera_looks) {
    playground play;
    for (int turn = 0; turn < 4; ++turn) {
        play.hold(key::q, 13);
        play.run(5);
        play.draw();
        const perspective view = play.host.blind.last_view;
        // A cross product with the up axis has no height, so the camera's downward tilt drops out.
        // The 0.98 below allows the walk to stray about 11 degrees from this direction.
        const vec3 screen_right = glm::normalize(glm::cross(vec3(0, 0, 1), view.target - view.eye)); // left-handed
        const vec3 start = play.hero().feet();
        play.hold(key::d, 3);
        EXPECT_GT(glm::dot(glm::normalize(play.hero().feet() - start), screen_right), 0.98);
    }
}

TEST(player, follows_a_stick_by_its_deflection_past_the_threshold) {
    playground play;
    play.host.connect_pad(2);
    // The threshold lies between 0.3 and 0.5. Past it the speed follows the whole deflection, not
    // the part above the threshold: 0.5 gives exactly half of 3.5.
    for (const auto& [deflection, speed] : {std::pair(0.3, 0.0), {0.5, 1.75}, {1.0, 3.5}}) {
        play.host.devices.pads[2].report_axis(pad_axis_lv, -deflection);
        play.run(2);
        EXPECT_DOUBLE_EQ(play.hero().speed, speed);
    }
    play.host.devices.pads[2].report_axis(pad_axis_lh, 1);
    play.run(2);
    EXPECT_DOUBLE_EQ(play.hero().speed, 3.5) << "a stick pushed into its corner is no faster";
    EXPECT_TRUE(play.game.input_state.gamepad_mode);
}

TEST(player, slides_about_88_on_ice_and_keeps_its_place_and_speed_through_a_pause) {
    for (const int fps : {30, 60}) {
        playground play({.things = "ice = [{ x = 380, y = 380, x_scale = 30, y_scale = 3 }]", .z = 16, .fps = fps});
        play.hold(key::w, 5);
        const double let_go_at = play.hero().x;
        play.run(5);
        EXPECT_TRUE(play.game.mixer.is_playing(sound::snd_ice_skate));

        play.tap(key::p);
        // The pause falls in mid-slide, so any movement or loss of speed during these 20 frames
        // would also show in the total distance measured at the end.
        const vec3 paused_at = play.hero().feet();
        play.run(20);
        EXPECT_EQ(play.hero().feet(), paused_at);
        const auto skating_heard = [&] {
            const auto* skating = play.host.speaker.find("sounds/snd_ice_skate.ogg");
            return skating && !skating->paused;
        };
        EXPECT_FALSE(skating_heard());
        play.tap(key::p);
        EXPECT_TRUE(skating_heard());
        play.run(10 * fps);
        EXPECT_NEAR(play.hero().x - let_go_at, 88, 1) << fps;
    }
}

TEST(player, cannot_land_on_ice_without_sliding) {
    playground play({.things = "ice = [{ x = 380, y = 380, x_scale = 30, y_scale = 3 }]", .z = 40});
    // No key is pressed: the fall from 40 to the ice's top at 16 is enough to carry the player 24
    // units the way it faces.
    play.run(300);
    EXPECT_NEAR(play.hero().x, 424, 0.1);
}

TEST(player, glides_from_a_leaf_until_a_fresh_jump_press_is_let_go) {
    for (const int fps : {30, 60}) {
        playground play({.things = "leaf_parachute = [{ x = 405, y = 400, z = 400 }]", .z = 410, .fps = fps});
        play.run(2 * fps);
        ASSERT_TRUE(play.hero().parachute_mode);
        const vec3 before = play.hero().feet();
        play.run(fps);
        EXPECT_NEAR(play.hero().x - before.x, 45, 1e-6);
        EXPECT_NEAR(before.z - play.hero().z, 37.5, 1e-6);

        play.hold(key::e, 10); // the camera keys steer now
        EXPECT_NEAR(play.hero().direction, 340, 1e-9);

        play.hold(key::space, 3);
        // hold() lets go after its last frame, so no frame has seen the release yet and the glide
        // is still on.
        EXPECT_TRUE(play.hero().parachute_mode);
        EXPECT_TRUE(play.game.mixer.is_playing(sound::snd_parachute));
        play.run(fps / 4);
        EXPECT_FALSE(play.hero().parachute_mode);
        EXPECT_FALSE(play.game.mixer.is_playing(sound::snd_parachute));
    }
}

TEST(player, keeps_the_leaf_when_it_lets_go_of_the_jump_that_reached_it) {
    playground play({.things = "leaf_parachute = [{ x = 400, y = 400, z = 60 }]"});
    play.hold(key::space, 25);
    play.run(5);
    EXPECT_TRUE(play.hero().parachute_mode);
}

} // namespace
} // namespace fobby
