/*
 * Places one mechanism at a time near the hero, who starts at (400, 400), runs counted frames and
 * compares exact positions, sizes or waiting times. Many tests run at both 30 and 60 fps. Blocks
 * are pushed by walking or given a slide directly, moving platforms are sent against obstacles,
 * and the rock, flowers and leaf are timed from the moment they are set off. Pauses are put in
 * between to show that waiting mechanisms stand still meanwhile.
 */
#include "gameplay/mechanisms/bouncy_flower.h"
#include "gameplay/mechanisms/crumbling_rock.h"
#include "gameplay/mechanisms/daisy.h"
#include "gameplay/mechanisms/flower_stem.h"
#include "gameplay/mechanisms/leaf_parachute.h"
#include "gameplay/mechanisms/moving_platform.h"
#include "gameplay/mechanisms/pushable_block.h"
#include "gameplay/mechanisms/rock_chunk.h"
#include "gameplay/solids/platform.h"
#include "playground.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

// Tests the condition before each frame, so one that already holds gives 0. After 1000 frames it
// gives up and returns 1000, which fails the caller's comparison instead of hanging.
int frames_until(playground& play, const std::function<bool()>& done) {
    int frames = 0;
    for (; !done() && frames < 1000; ++frames) play.run();
    return frames;
}

TEST(pushable_block, slides_on_after_a_push_and_grinds_only_while_it_moves) {
    // 13.5 is 2.7 + 2.4 + 2.1 and so on down to 0.3: a slide of 3 that loses 0.3 before each step.
    // At 60 fps the figure is half of that.
    for (const auto& [fps, distance] : {std::pair(30, 13.5), {60, 6.75}}) {
        playground play({.things = "pushable_block = [{ x = 430, y = 400 }]", .fps = fps});
        const pushable_block& block = play.the<pushable_block>();
        play.press(key::w);
        ASSERT_TRUE(play.run_until([&] { return block.is_moving(); }));
        // Read on the first frame in which the block moves, so that the distance leaves out the
        // push itself.
        const double pushed_to = block.x;
        play.release(key::w);
        play.run(2);
        EXPECT_TRUE(play.game.mixer.is_playing(sound::snd_stone));

        // By now the slide has run out, and the grinding has to end with it.
        play.run(20);
        EXPECT_NEAR(block.x - pushed_to, distance, 1e-9);
        EXPECT_EQ(block.y, 400);
        EXPECT_FALSE(play.game.mixer.is_playing(sound::snd_stone));
    }
}

TEST(pushable_block, goes_the_way_that_a_player_on_its_level_walks_into_it) {
    // The hero starts at (400, 400), so `at` decides which side he meets. W leads towards greater
    // x and D towards greater y. 16.5 is the free slide of 13.5 and 3 more; 8.25 is 6.75 and 1.5
    // more.
    const struct {
        vec2 at;
        std::vector<key> walk;
        // Height at which the hero starts; 16 puts him on top of the block, where walking must not
        // push it.
        double z;
        vec2 moved_at_30;
        vec2 moved_at_60;
    } cases[] = {
        {{430, 400}, {key::w}, 0, {16.5, 0}, {15.6, 0}},
        {{370, 400}, {key::s}, 0, {-16.5, 0}, {-15.6, 0}},
        {{400, 430}, {key::d}, 0, {0, 16.5}, {0, 15.6}},
        {{400, 370}, {key::a}, 0, {0, -16.5}, {0, -15.6}},
        {{425, 425}, {key::w, key::d}, 0, {16.5, 0}, {8.25, 0}}, // it faces more east than south as it meets it
        {{414, 400}, {}, 0, {0, 0}, {0, 0}},                     // leaning on it still
        {{400, 400}, {key::w}, 16, {0, 0}, {0, 0}},              // walking off its top
    };
    for (const auto& [at, walk, z, moved_at_30, moved_at_60] : cases) {
        for (const int fps : {30, 60}) {
            // The level is written as text, so number_text turns the coordinates into what the
            // level reader takes: 430 is written without decimals.
            playground play(
                {.things = "pushable_block = [{ x = " + number_text(at.x) + ", y = " + number_text(at.y) + " }]",
                 .z = z,
                 .fps = fps});
            for (const key each : walk) play.press(each);
            // Walking lasts a third of a second, 10 or 20 frames; the full second after the keys
            // are released lets the slide end before the block is measured.
            play.run(fps / 3);
            for (const key each : walk) play.release(each);
            play.run(fps);
            const vec2 moved = play.the<pushable_block>().position() - at;
            const vec2 expected = fps == 30 ? moved_at_30 : moved_at_60;
            EXPECT_NEAR(moved.x, expected.x, 1e-9) << at.x << ", " << at.y << " at " << fps;
            EXPECT_NEAR(moved.y, expected.y, 1e-9) << at.x << ", " << at.y << " at " << fps;
        }
    }
}

TEST(pushable_block, is_hushed_by_a_pause_that_opens_as_it_sets_off) {
    playground play({.things = "pushable_block = [{ x = 430, y = 400 }]"});
    const pushable_block& block = play.the<pushable_block>();
    play.press(key::w);
    // Goes down together with W but takes effect on release, so the menu can be made to open right
    // after the block sets off.
    play.press(key::pause);
    ASSERT_TRUE(play.run_until([&] { return block.is_moving(); }));
    play.release(key::pause); // the pause menu opens early in the next frame, before the block grinds
    play.run();
    play.release(key::w);
    play.run(30);
    ASSERT_TRUE(play.shows(dialog_purpose::pause_menu));
    // Looks for the sound itself, so the test fails if it never started. It has to be there and be
    // paused.
    const auto* stone = play.host.speaker.find("sounds/snd_stone.ogg");
    ASSERT_NE(stone, nullptr);
    EXPECT_TRUE(stone->paused);
}

TEST(pushable_block, slides_along_a_platform_that_stops_it_and_keeps_its_rider) {
    playground play({.things = R"(
        pushable_block = [{ x = 400, y = 400 }]
        platform = [{ x = 411, y = 350, y_scale = 8, z2 = 8 }])",
                     .z = 16});
    pushable_block& block = play.the<pushable_block>();
    // Setting the slide directly gives known steps. The first takes x to 402.7; the next, to
    // 405.1, would enter the platform, so x stops there. The y half is handled on its own and goes
    // the full 13.5.
    block.slide = {3, 3};
    play.run(12);

    EXPECT_NEAR(block.x, 402.7, 1e-9);
    EXPECT_NEAR(block.y, 413.5, 1e-9);
    // The rider must lose the blocked x movement too, or he would drift off the middle of the
    // block.
    EXPECT_NEAR(point_distance(play.hero().position(), block.position()), 0, 1e-9);
}

TEST(pushable_block, slides_into_no_platform_on_its_level_and_under_one_above_it) {
    // The flag says whether the block gets through. Two platforms stand on its level, one across
    // each axis; the third begins at z = 20, above the block's top at 16.
    const std::pair<const char*, bool> cases[] = {
        {"platform = [{ x = 411, y = 350, y_scale = 8, z2 = 8 }]", false},
        {"platform = [{ x = 350, y = 411, x_scale = 8, z2 = 8 }]", false},
        {"platform = [{ x = 411, y = 350, y_scale = 8, z = 20, z2 = 40 }]", true},
    };
    for (const auto& [solid, passes] : cases) {
        playground play({.things = std::string("pushable_block = [{ x = 400, y = 400 }]\n") + solid, .z = 16});
        pushable_block& block = play.the<pushable_block>();
        block.slide = {3, 3};
        const platform& solid_in_the_way = play.the<platform>();
        for (int frame = 0; frame < 12; ++frame) {
            play.run();
            // Checked after each frame, as the block could enter the platform and come out again.
            // The overlap is one of plan alone, so it also holds when the block is underneath.
            ASSERT_TRUE(passes || !block.overlaps(solid_in_the_way)) << solid << ", frame " << frame;
        }
        EXPECT_EQ(block.overlaps(solid_in_the_way), passes) << solid;
    }
}

TEST(pushable_block, stops_at_a_player_in_its_way_while_its_rider_slides_on) {
    playground play({.things = "pushable_block = [{ x = 400, y = 400 }]", .z = 16, .players = 2});
    // Stands the second player on the side towards which the block is about to slide.
    play.hero(2).x = 415;
    play.hero(2).y = 400;
    play.run(2);
    pushable_block& block = play.the<pushable_block>();
    block.slide = {3, 0};
    play.run();

    EXPECT_EQ(block.x, 400);
    EXPECT_FALSE(block.is_moving());
    // The rider still gets the step that the block was denied: 3 less 0.3 is 2.7.
    EXPECT_NEAR(play.hero().x, 402.7, 1e-9);
}

TEST(pushable_block, leaves_behind_a_rider_whom_it_would_carry_into_a_platform_beside_its_way) {
    // The block passes the platform's corner, but the rider hangs over its east side and would not.
    playground play({.things = R"(
        pushable_block = [{ x = 390, y = 400 }]
        platform = [{ x = 400, y = 410, x_scale = 2, y_scale = 4, z2 = 60 }])",
                     .z = 16});
    const platform& wall = play.the<platform>();
    // The hero stands 10 to the east of the block's middle, so his path differs from the block's
    // although both get the same step.
    play.the<pushable_block>().slide = {0, 3};
    for (int frame = 0; frame < 12; ++frame) {
        play.run();
        ASSERT_FALSE(play.hero().overlaps(wall)) << "frame " << frame;
    }
    // Shows that the block went on without him. Had it stopped as well, the loop above would have
    // proved nothing.
    EXPECT_GT(play.the<pushable_block>().y, 410);
}

TEST(pushable_block, carries_two_players_and_both_their_cameras) {
    // The block is stretched along y so that both players find room on it.
    playground play({.things = "pushable_block = [{ x = 400, y = 450, y_scale = 8 }]", .z = 16, .players = 2});
    play.hero(2).z = 20;
    // Gives the players and cameras time to come to rest, so that the distance measured next is a
    // steady one.
    play.run(20);
    const double camera_behind = play.hero().x - play.camera().cam_x;
    play.the<pushable_block>().slide = {3, 0};
    play.run(12);

    for (const int number : {1, 2}) {
        EXPECT_NEAR(play.hero(number).x, 413.5, 1e-9);
        // Each camera has to move by the same 13.5 as its player; one that lagged behind would
        // show a different distance.
        EXPECT_NEAR(play.camera(number).cam_x, 413.5 - camera_behind, 1e-6);
    }
}

TEST(moving_platform, turns_back_at_what_is_in_its_way_and_at_nothing_else) {
    // The platform spans z 32 to 48. Obstacles that just touch that range, ending at 32 or
    // starting at 48, turn it, while those ending at 31 or starting at 50 do not. Without
    // `turned_at` it is expected to pass.
    struct meeting {
        // Extra fields put inside the platform's own entry, hence the leading comma. With bounds
        // given, the platform turns at them and goes through a wall on the way.
        std::string bounds;
        std::string obstacle;
        // The turn comes 4 short of a bound: at 254 for 250. At the far end the platform's own 16
        // counts as well, so 400 gives 380.
        std::optional<vec2> turned_at; // where it is at the end of the frame that turned it
        int level = 1;
    };
    const meeting cases[] = {
        {"", "platform = [{ x = 400, y = 200, z2 = 31 }]", {}},
        {"", "platform = [{ x = 400, y = 200, z2 = 32 }]", vec2(380, 200)},
        {"", "platform = [{ x = 400, y = 200, z = 48, z2 = 60 }]", vec2(380, 200)},
        {"", "platform = [{ x = 400, y = 200, z = 50, z2 = 60 }]", {}},
        {"", "wall = [{ x = 400, y = 200 }]", vec2(380, 200)},
        {"", "grass_wall = [{ x = 404, y = 200, angle = 90 }]", vec2(380, 200)},
        {"", "snow_wall = [{ x = 416, y = 208 }]", vec2(380, 200), 9},
        {"", "snow_wall_short = [{ x = 416, y = 208 }]", vec2(380, 200), 9},
        {"", "big_tree = [{ x = 408, y = 208, height = 20 }]", {}},
        {"", "big_tree = [{ x = 408, y = 208, height = 40 }]", vec2(380, 200)},
        {", x_min = 0, x_max = 400", "", vec2(380, 200)},
        {", x_min = 0, x_max = 900", "wall = [{ x = 400, y = 200 }]", {}},
        {", direction = 180, x_min = 250, x_max = 900", "", vec2(254, 200)},
        {", direction = 90, y_min = 150, y_max = 900", "", vec2(300, 154)},
        {", direction = 270, y_min = 0, y_max = 300", "", vec2(300, 280)},
    };
    for (const auto& [bounds, obstacle, turned_at, level] : cases) {
        SCOPED_TRACE(bounds + obstacle);
        const std::string ferry =
            "moving_platform = [{ x = 300, y = 200, z = 32, z2 = 48, my_speed = 2" + bounds + " }]\n";
        playground play({.things = ferry + obstacle, .level = level});
        const moving_platform& lift = play.the<moving_platform>();
        // Stops at a turn or once the platform is 150 away, well past an obstacle at 400. Turning
        // flips the sign of the speed, so that is what is tested.
        play.run_until([&] { return lift.my_speed < 0 || point_distance(lift.position(), {300, 200}) > 150; });
        EXPECT_EQ(lift.my_speed, turned_at ? -2 : 2);
        if (turned_at) {
            EXPECT_EQ(lift.position(), *turned_at);
        }
    }
}

TEST(moving_platform, two_that_meet_both_turn_and_so_does_one_that_meets_a_player) {
    playground play({R"(moving_platform = [
        { x = 500, y = 392, my_speed = 2 },
        { x = 600, y = 392, my_speed = 1, direction = 180 }])"});
    const moving_platform& first = play.the<moving_platform>(0);
    ASSERT_TRUE(play.run_until([&] { return first.my_speed < 0; }));
    // Looked at in the very frame in which the first one turned, so both must turn together and
    // neither may be left to run on.
    EXPECT_EQ(play.the<moving_platform>(1).my_speed, -1);

    ASSERT_TRUE(play.run_until([&] { return first.my_speed > 0; }));
    EXPECT_NEAR(first.previous.x, 407, 1);
    // The platform turns at the hero without shoving him along.
    EXPECT_EQ(play.hero().x, 400);
}

TEST(moving_platform, takes_a_flower_and_its_stem_along_and_waits_out_a_pause) {
    for (const int fps : {30, 60}) {
        for (const std::string kind : {"bouncy_flower", "daisy"}) {
            playground play({.things = kind + " = [{ x = 316, y = 216 }]\n" +
                                       "moving_platform = [{ x = 300, y = 200, scale = 2, my_speed = 2 }]",
                             .fps = fps});
            // 20 frames at 30 fps and 40 at 60 both bring it 40 further, from 300 to 340, and the
            // flower from 316 to 356. The same wait under the pause must add nothing.
            play.run(fps * 2 / 3);
            play.game.pause_state.pause = true;
            play.run(fps * 2 / 3);

            EXPECT_EQ(play.the<moving_platform>().x, 340) << fps;
            // Finds either kind through the base type. Flower and stem are separate objects, so
            // each has to be carried; their z of 16 is the platform's top.
            EXPECT_EQ(play.the<flower>().base(), vec3(356, 216, 16)) << kind << " at " << fps;
            EXPECT_EQ(play.the<flower_stem>().base(), vec3(356, 216, 16)) << kind << " at " << fps;
        }
    }
}

TEST(crumbling_rock, bursts_into_chunks_and_forms_again_after_three_and_a_half_seconds) {
    for (const int fps : {30, 60}) {
        playground play({.things = "crumbling_rock = [{ x = 600, y = 400, y_scale = 2 }]", .fps = fps});
        crumbling_rock& rock = play.the<crumbling_rock>();
        // Draws a frame and counts how often the rock's own mesh appears in it: once when whole,
        // not at all when crumbled.
        const auto drawn = [&] {
            play.draw();
            return std::ranges::count(play.host.blind.shapes_drawn,
                                      play.game.mesh_handles[mesh_id::mod_crumbling_rock].get());
        };
        ASSERT_EQ(drawn(), 1);
        rock.crumble();
        EXPECT_EQ(play.game.room.count<rock_chunk>(), 13);
        EXPECT_EQ(drawn(), 0);
        play.game.pause_state.pause = true;
        play.run(fps);
        play.game.pause_state.pause = false;
        // The second spent paused is left out, so exactly 105 frames are needed at 30 fps and 210
        // at 60.
        EXPECT_EQ(frames_until(play, [&] { return !rock.is_crumbled; }), 3.5 * fps);
        EXPECT_FALSE(play.game.room.exists<rock_chunk>());
        EXPECT_EQ(drawn(), 1);
    }
}

TEST(crumbling_rock, waits_for_the_player_who_fell_through_it_to_leave) {
    playground play({.things = "crumbling_rock = [{ x = 388, y = 388 }]", .z = 40});
    const crumbling_rock& rock = play.the<crumbling_rock>();
    play.run(200);
    // 200 frames are well over the usual wait, yet the rock stays away because the hero is still
    // where it would form.
    ASSERT_TRUE(rock.is_crumbled);

    play.press(key::w);
    ASSERT_TRUE(play.run_until([&] { return !rock.is_crumbled; }));
    // Accepts a gap from 16 to 21, since the hero moves on in steps and may be a little past 16
    // when the rock returns.
    EXPECT_NEAR(distance_between(play.hero().plan_rectangle(), rock.plan_rectangle()), 16 + 2.5, 2.5);
}

TEST(bouncy_flower, wobbles_after_a_bounce_and_holds_its_shape_through_a_pause) {
    playground play({"bouncy_flower = [{ x = 600, y = 400 }]"});
    bouncy_flower& red = play.the<bouncy_flower>();
    red.bounce();
    // One size for each frame run: the swings shrink, dip once below 1 and end at rest. The pause
    // after each must not use up a size, or the next would not match.
    for (const double scale : {1.2, 1.0, 1.15, 1.0, 1.1, 1.0, 0.95, 1.0, 1.0}) {
        play.run();
        EXPECT_NEAR(red.jiggle, scale, 1e-9);
        play.game.pause_state.pause = true;
        play.run(3);
        play.game.pause_state.pause = false;
    }
}

TEST(daisy, tips_a_second_after_it_is_touched_though_the_player_has_left_and_then_rights_itself) {
    // Frames until it tips, until it stands again, and until it is upright, after it has shaken for a frame.
    const std::pair<int, std::array<int, 3>> cases[] = {{30, {28, 8, 9}}, {60, {58, 16, 17}}};
    for (const auto& [fps, frames] : cases) {
        playground play({.things = "daisy = [{ x = 405, y = 400 }]", .z = 60, .fps = fps});
        const daisy& head = play.the<daisy>();
        ASSERT_TRUE(play.run_until([&] { return head.shaking; }));
        EXPECT_EQ(play.hero().z, 32);
        // Takes the hero away at the first sign of shaking, so what follows depends on the daisy's
        // own timer.
        play.hero().x = 600;
        play.game.pause_state.pause = true;
        play.run(fps);
        play.game.pause_state.pause = false;
        play.run();
        EXPECT_TRUE(head.shaking) << fps;

        // The frame that began the shaking, the one run after the pause and these 28 make 30, one
        // second; at 60 fps it is 1 + 1 + 58. Each count starts where the last one ended. The head
        // can be stood on again before it is fully upright.
        EXPECT_EQ(frames_until(play, [&] { return !head.is_solid(); }), frames[0]);
        EXPECT_EQ(frames_until(play, [&] { return head.is_solid(); }), frames[1]);
        EXPECT_EQ(frames_until(play, [&] { return head.tip_over == daisy::tilt::upright; }), frames[2]);
        EXPECT_FALSE(head.shaking);
        EXPECT_EQ(play.times_played(sound::snd_daisy), 1);
    }
}

TEST(leaf_parachute, is_back_two_seconds_after_it_was_taken) {
    for (const int fps : {30, 60}) {
        playground play({.things = "leaf_parachute = [{ x = 600, y = 400 }]", .fps = fps});
        leaf_parachute& leaf = play.the<leaf_parachute>();
        leaf.take();
        // Taken directly, without a player, so the count starts at once: 60 frames at 30 fps and
        // 120 at 60.
        EXPECT_EQ(frames_until(play, [&] { return !leaf.disabled; }), 2 * fps);
    }
}

} // namespace
} // namespace fobby
