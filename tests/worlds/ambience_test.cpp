/*
 * Plays short scenes and checks how weather, flyers, ground props and footprints behave over time.
 * A scene is written as level text, run for some frames, and then read through the objects in its
 * room. Where a test covers both 30 and 60 frames a second, frame counts grow with the rate, so
 * that equal times are compared. Handles turn false once their object is gone, which is how the
 * tests see leaves and prints vanish.
 */
#include "gameplay/playground.h"
#include "worlds/butterfly.h"
#include "worlds/fallen_leaf.h"
#include "worlds/fire_fly.h"
#include "worlds/snow_fall.h"
#include "worlds/snow_track.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

constexpr int rainy = 5;
constexpr int winter = 9;

TEST(weather, is_as_dense_at_either_frame_rate_and_stops_at_a_roof) {
    const std::string roof = "ice = [{ x = 0, y = 0, scale = 75, z = 190, z2 = 200 }]\n";
    for (const int fps : {30, 60}) {
        playground open({.things = "snow_fall = [{}]", .level = winter, .fps = fps});
        playground roofed({.things = roof + "snow_fall = [{}]", .level = winter, .fps = fps});
        playground wet({.things = "snow_fall = [{ spawned_object = 'rain_drop' }]", .level = rainy, .fps = fps});
        for (playground* play : {&open, &roofed, &wet}) {
            // Ten seconds at either rate: 300 frames or 600.
            play->run(10 * fps);
            play->draw();
            EXPECT_EQ(play->game.render_state.unbuilt_draws, 0);
        }
        EXPECT_NEAR(open.game.room.first<snow_fall>()->flakes.size(), 200, 2);
        // The roof has to cost about half of the flakes, 100 left of 200, or they are falling
        // through it.
        EXPECT_NEAR(roofed.game.room.first<snow_fall>()->flakes.size(), 100, 2);
        // That is 405 drops, so 390 to 420 pass.
        EXPECT_NEAR(wet.game.room.first<snow_fall>()->drops.size(), 9 * (34 + 11), 15);
    }
}

TEST(weather, a_splash_rises_and_flattens_alike_at_either_frame_rate) {
    // Both rows cover the same time: 10 frames of lag 1 or 20 of lag 0.5, and one more in which
    // the drop goes.
    for (const auto& [lag, frames] : {std::pair(1.0, 11), std::pair(0.5, 21)}) {
        random_source random(1);
        rain_drop drop({0, 0, 0}, 0, random);
        int made = 0;
        double highest = 0;
        double lowest = 0;
        // The limit of 50 ends the test with a wrong count, not a hang, if the drop never goes.
        while (!drop.is_gone() && made < 50) {
            drop.fall(lag);
            ++made;
            highest = std::max(highest, drop.splash_height());
            lowest = std::min(lowest, drop.splash_height());
        }
        EXPECT_EQ(made, frames) << "at lag " << lag << ": the splash, and gone in the frame after it";
        EXPECT_NEAR(highest, 1, 1e-9) << "at lag " << lag;
        // The search starts from 0, so this fails only if a height was negative.
        EXPECT_EQ(lowest, 0) << "at lag " << lag << ": upside down";
    }
}

TEST(weather, a_leaf_lands_on_a_ferry_rides_it_and_withers_away) {
    playground play({.things = "moving_platform = [{ x = 100, y = 100, scale = 8, z = 40, z2 = 50, my_speed = 1 }]"});
    const handle<fallen_leaf> leaf = play.game.make<fallen_leaf>(placement{260, 160});
    // The leaf is sent from 180 down to 0, yet must stop at 50, the ferry's top, which is in the
    // way.
    leaf->let_fall(180, 0);
    ASSERT_TRUE(play.run_until([&] { return !leaf->falling; }));
    EXPECT_EQ(leaf->z, 50);

    const double landed_at = leaf->x;
    play.run(10);
    // At a speed of 1 the ferry moves 10 in 10 frames, and the leaf must move exactly as far.
    EXPECT_EQ(leaf->x, landed_at + 10);
    // The handle is tested before it is followed, as the leaf may go in any frame. A leaf that has
    // shrunk to nothing but still exists ends the wait too, and then fails the next check.
    EXPECT_TRUE(play.run_until([&] { return !leaf || leaf->x_scale <= 0; }, 400));
    EXPECT_FALSE(leaf);
}

TEST(weather, a_leaf_lands_on_what_is_under_it_when_it_comes_down) {
    // Its tail is over the platform as it sets out, and spins off it on the way down.
    playground spun({.things = "platform = [{ x = 236, y = 150, scale = 1, z2 = 20 }]"});
    // The ferry reaches it from the side, below the ferry's top.
    playground passed({.things = "moving_platform = [{ x = 100, y = 100, scale = 8, z = 40, z2 = 50, my_speed = 1 }]"});
    // The first leaf is sent towards 20, the platform's top, but has to end on the ground at 0
    // like the second.
    for (const auto& [play, from, to] : {std::tuple(&spun, 80.0, 20.0), {&passed, 55.0, 0.0}}) {
        const handle<fallen_leaf> leaf = play->game.make<fallen_leaf>(placement{play == &spun ? 260.0 : 245.0, 160});
        leaf->let_fall(from, to);
        double lowest = from;
        for (int frame = 0; leaf->falling && frame < 200; ++frame) {
            play->run();
            // Comparing with the frame before catches a leaf that is lifted onto the ferry's top
            // at 50 and comes down again later.
            EXPECT_LE(leaf->z, lowest) << "it rose";
            lowest = leaf->z;
        }
        EXPECT_EQ(leaf->z, 0);
    }
}

TEST(flyers, fly_behind_the_start_dialog_and_hang_still_under_the_pause_menu) {
    playground play({.things = R"(
        butterfly_path = [[100, 100], [300, 100], [200, 300]]
        butterfly = [{ x = 290, y = 90 }]
        fire_fly = [{ x = 700, y = 700 }])"});
    play.enter_level(1);
    const auto places = [&] {
        return std::pair(play.game.room.first<butterfly>()->position(), play.game.room.first<fire_fly>()->position());
    };
    const auto at_start = places();
    // The butterfly was put at (290, 90), about 14 from the path's second point, so it has to
    // begin there and not at the first.
    EXPECT_LT(point_distance(at_start.first, {300, 100}), 60);
    EXPECT_LT(point_distance(at_start.second, {700, 700}), 50);
    // The start dialog is still open here; it is dismissed only further down.
    play.run(5);
    EXPECT_NE(places().first, at_start.first);
    EXPECT_NE(places().second, at_start.second);

    dismiss_dialog(play.game);
    play.run(10);
    play.tap(key::escape);
    const auto paused = places();
    play.run(5);
    EXPECT_EQ(places(), paused);
}

TEST(ground_props, settle_on_the_highest_support_that_their_kind_knows) {
    playground play({.things = R"(
        platform = [{ x = 100, y = 100, scale = 4, z2 = 20 }]
        big_tree = [{ x = 130, y = 130, scale = 2, height = 30 }]
        mushroom = [{ x = 130, y = 130 }, { x = 144, y = 144 }]
        small_rock = [{ x = 130, y = 130 }]
        tall_grass = [{ x = 130, y = 130, z = 5, z_override = true }])"});
    // The tree stands on the platform, so its top is at 20 + 30 = 50. The rock at the same spot
    // ignores the tree and stays at 20, and the grass keeps its own 5 because of z_override.
    EXPECT_EQ(play.game.room.first<mushroom>()->z, 50);
    // This mushroom is 14 off along both axes, which is about 20 from the tree's point.
    EXPECT_EQ(play.the<mushroom>(1).z, 20) << "in a corner of the tree's footprint, beside the round trunk";
    EXPECT_EQ(play.game.room.first<small_rock>()->z, 20);
    EXPECT_EQ(play.game.room.first<tall_grass>()->z, 5);
}

TEST(ground_props, give_way_underfoot_and_spring_back) {
    const std::string props = "tall_grass = [{ x = 400, y = 400 }]\nmushroom = [{ x = 400, y = 400 }]";
    for (const int fps : {30, 60}) {
        playground play({.things = props, .fps = fps});
        const tall_grass& tuft = *play.game.room.first<tall_grass>();
        const mushroom& cap = *play.game.room.first<mushroom>();
        // That leaves 2 frames of pressing at 30 a second and 4 at 60, the same fifteenth of a
        // second.
        play.run(1 + fps / 15); // the first frame settles them
        EXPECT_NEAR(tuft.flatten, 0.6, 1e-9) << fps;
        EXPECT_NEAR(cap.flatten, 0.8, 1e-9) << fps;
        play.game.pause_state.pause = true;
        // A whole second of pause must not press the grass any further.
        play.run(fps);
        play.game.pause_state.pause = false;
        EXPECT_NEAR(tuft.flatten, 0.6, 1e-9) << fps << ", paused";

        play.run(fps / 3);
        // The grass goes on down to 0.2, while the mushroom was already as flat as it gets at 0.8.
        EXPECT_EQ(std::pair(tuft.flatten, cap.flatten), std::pair(0.2, 0.8));
        // Walking off for two thirds of a second lets both return to exactly 1, their upright
        // value.
        play.hold(key::w, fps * 2 / 3);
        EXPECT_EQ(std::pair(tuft.flatten, cap.flatten), std::pair(1.0, 1.0));
    }

    playground above({.things = props, .z = 60});
    above.run(8);
    EXPECT_EQ(above.game.room.first<tall_grass>()->flatten, 1) << "out of reach";
}

TEST(footfalls, leave_prints_in_snow_and_splash_in_a_puddle) {
    playground snowy({.level = winter});
    playground wet({.things = "rain_puddle = [{ x = 420, y = 400 }]", .level = rainy});
    for (playground* play : {&snowy, &wet}) play->hold(key::w, 15);

    EXPECT_TRUE(snowy.game.room.exists<snow_track>());
    EXPECT_EQ(snowy.times_played(sound::snd_land), 1);
    EXPECT_FALSE(wet.game.room.exists<snow_track>());
    EXPECT_EQ(wet.times_played(sound::snd_rain_puddle), 1);
}

TEST(snow_tracks, last_only_on_open_snow_and_then_fade) {
    playground play(
        {.things = "platform = [{ x = 100, y = 100, scale = 4 }]\ndirt = [{ x = 700, y = 100 }]", .level = winter});
    // Each case holds a print's place and whether it outlives its first two frames.
    const std::pair<vec3, bool> cases[] = {
        {{300, 100, 0}, true},   // the ground
        {{130, 130, 16}, true},  // well inside a top
        {{103, 130, 16}, false}, // at its edge
        {{300, 300, 40}, false}, // on something that is no platform
        {{710, 110, 0}, false},  // dirt
    };
    for (const auto& [at, lasts] : cases) {
        const handle<snow_track> print = play.game.make<snow_track>(placement{at.x, at.y});
        // The height is set before the first frame runs, so the print is judged at this height.
        print->z = at.z;
        play.run(2);
        EXPECT_EQ(bool(print), lasts) << at.x;
        if (lasts) {
            EXPECT_TRUE(print->visible) << at.x;
        }
        // Prints that lasted must be gone by now as well.
        play.run(100);
        EXPECT_FALSE(print);
    }
}

TEST(snow_tracks, fade_as_long_at_either_frame_rate_and_not_during_a_pause) {
    for (const int fps : {30, 60}) {
        playground play({.level = winter, .fps = fps});
        play.hero().x = 600; // so that its own prints do not count
        const handle<snow_track> print = play.game.make<snow_track>(placement{300, 100});
        play.game.pause_state.pause = true;
        play.run(fps);
        play.game.pause_state.pause = false;
        int frames = 0;
        // The limit keeps a print that never fades from hanging the test.
        for (; print && frames < 1000; ++frames) play.run();
        // This is 100 frames at 30 a second and 200 at 60. Had the paused second counted, only 70
        // would be left at 30.
        EXPECT_EQ(frames, 100 * fps / 30) << fps;
    }
}

} // namespace
} // namespace fobby
