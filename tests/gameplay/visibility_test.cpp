#include "gameplay/mechanisms/daisy.h"
#include "gameplay/solids/big_tree.h"
#include "playground.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

TEST(visibility, the_view_range_follows_the_field_of_view) {
    playground play;
    for (const auto& [fov, range] : {std::pair(-2, 51.472), {0, 56.367}, {2, 60.928}}) {
        play.game.preferences.fov = fov;
        play.run(2);
        EXPECT_NEAR(play.game.render_state.view_range, range, 0.005);
    }
}

TEST(visibility, hides_only_what_the_camera_cannot_see) {
    const std::string overhead = "\ntop_down_area = [{ x = 350, y = 350, scale = 6 }]";
    // The chase camera is at (256, 400, 74) and faces east.
    const std::pair<std::string, bool> cases[] = {
        {"daisy = [{ x = 800, y = 500 }]", true},
        {"daisy = [{ x = 20, y = 400 }]", false},
        {"daisy = [{ x = 260, y = 440 }]", true}, // beside the camera, but close to the player
        {"daisy = [{ x = 400, y = 680 }]", false},
        {"big_tree = [{ x = 400, y = 680, scale = 11 }]", true},
        {"platform = [{ x = 600, y = 400, z = 100, z2 = 116 }]", true},
        {"platform = [{ x = 600, y = 400, z = 110, z2 = 126 }]", false},
        {"[more]\norb = [{ x = 600, y = 400, z = 300, z_override = true }]", true},
        {"platform = [{ x = 560, y = -200, y_scale = 75 }]", true},        // every corner is out of view
        {"platform = [{ x = 200, y = 200, x_scale = 60 }]", true},         // it starts behind the camera
        {"platform = [{ x = 20, y = 300, y_scale = 12 }]", false},         // across the line of sight, behind
        {"ice = [{ x = 200, y = 850, y_scale = 40, angle = 120 }]", true}, // only being turned brings it into view
        {"daisy = [{ x = 800, y = 400 }]" + overhead, true},
        {"daisy = [{ x = 200, y = 400 }]" + overhead, true}, // behind the camera, which looks down on it
        {"daisy = [{ x = 840, y = 400 }]" + overhead, false},
    };
    for (const auto& [thing, seen] : cases) {
        playground play({thing});
        play.run(60);
        const auto is_hidden = [](const world_object& each) { return !each.visible && each.x != 1100; };
        EXPECT_EQ(std::ranges::none_of(play.game.room.all<world_object>(), is_hidden), seen) << thing;
    }
}

TEST(visibility, each_viewport_has_its_own_answer_whichever_frame_its_camera_turned_in) {
    for (const int wait : {4, 5}) {
        playground play({.things = "big_tree = [{ x = 900, y = 450 }, { x = 0, y = 450 }]", .players = 2});
        play.run(wait);
        play.camera(2).turn(180, 1);
        play.run(4);
        EXPECT_EQ(play.the<big_tree>(0).my_visible, (std::array{true, false}));
        EXPECT_EQ(play.the<big_tree>(1).my_visible, (std::array{false, true}));
        EXPECT_TRUE(play.the<big_tree>(0).visible && play.the<big_tree>(1).visible);
    }
}

TEST(visibility, the_view_at_a_teleporters_exit_shows_in_the_frame_of_arrival) {
    // The exit lies behind the camera, so the daisy beside it is hidden until the player comes out there.
    playground play({R"(teleporter = [{ x = 500, y = 400, z = 20, teleport_id = "#ff0000" },
                                      { x = 100, y = 700, z = 20, teleport_id = "#ff0000" }]
                         daisy = [{ x = 120, y = 720 }])"});
    const auto daisy_shows = [&] { return play.the<daisy>(0).visible; };
    play.run(60);
    ASSERT_FALSE(daisy_shows());
    play.press(key::w);
    ASSERT_TRUE(play.run_until([&] { return play.hero().x < 200; }));
    EXPECT_TRUE(daisy_shows());
}

} // namespace
} // namespace fobby
