/*
 * Checks where solids and plants come to rest, the order in which ice is drawn and how many meshes
 * each thing costs. Resting heights are read straight after the level is built, while the drawing
 * tests render a frame with the test host and read its mesh count. Differences between two such
 * counts cancel out whatever the rest of the level draws.
 */
#include "gameplay/back_to_front.h"
#include "gameplay/mechanisms/daisy.h"
#include "gameplay/mechanisms/flower_stem.h"
#include "gameplay/solids/big_tree.h"
#include "gameplay/solids/ice.h"
#include "gameplay/solids/stick.h"
#include "playground.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fobby {
namespace {

TEST(solids, things_settle_on_the_highest_top_under_them_unless_the_level_holds_them) {
    // Both platforms cover the same ground and the lower one is listed last, so taking the latest
    // match would give 20 instead of 48. Heights then add up: the tree stands at 48 and is 32
    // high, which puts the stick at 80.
    playground play({R"(
        platform = [{ x = 600, y = 300, scale = 8, z2 = 48 }, { x = 600, y = 300, scale = 8, z2 = 20 }]
        big_tree = [{ x = 620, y = 320 }, { x = 700, y = 320, z = 5, z_override = true }]
        stick = [{ x = 612, y = 320 }, { x = 600, y = 600 }]
        daisy = [{ x = 650, y = 400, height = 64 }])"});

    EXPECT_EQ(play.the<big_tree>(0).z, 48);
    EXPECT_EQ(play.the<big_tree>(1).z, 5);
    EXPECT_EQ(play.the<stick>(0).z, 80) << "on the tree, which is on the platform";
    EXPECT_DOUBLE_EQ(play.the<stick>(1).top(), 2.3);
    EXPECT_EQ(play.the<daisy>().top(), 112);
    EXPECT_EQ(play.the<flower_stem>().z, 48);
    EXPECT_EQ(play.the<flower_stem>().z2, 107);
}

TEST(solids, ice_at_the_same_distance_is_drawn_in_the_order_it_was_made_every_frame) {
    // Enough of it that a sort that lets ties fall as they may would mix it up.
    std::string tiles = "ice = [{ x = 700, y = 400 }";
    for (int more = 1; more < 40; ++more) tiles += ", { x = 700, y = 400 }";
    playground play({tiles + "]"});
    std::vector<const ice*> made;
    for (const ice& each : play.game.room.all<ice>()) made.push_back(&each);

    // The list is kept between the two frames, so the second pass also shows that reusing it does
    // not disturb the order.
    back_to_front_list<ice> kept;
    const viewport view = *play.game.display_metrics.viewports().begin();
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(
            std::ranges::equal(back_to_front(play.game, view, 8, 125, kept), made, {}, &seen_at_distance<ice>::which));
    }
}

int meshes_drawn_with(const std::string& things) {
    playground play({things});
    play.draw();
    return play.host.blind.meshes_drawn;
}

TEST(solids, each_draws_as_many_pieces_as_its_size_and_place_call_for) {
    // Sums list the pieces thing by thing or part by part. A tree wall of 2.5 rounds up to 3
    // pieces, and an ice tile with its four sides switched off is down to 1 from 5. The tree 200
    // high rises above the camera and goes without its top, hence 2 and not 3.
    const std::pair<std::string, int> cases[] = {
        {"grass_wall = [{ x = 700, y = 400, x_scale = 3, angle = 90 }]", 3},
        {"tree_wall = [{ x = 700, y = 400, x_scale = 2.5, angle = 90 }]", 3},
        {"grass_wall = [{ x = 300, y = 460, x_scale = 9 }]", 5}, // the rest is beside or behind the camera
        {"ice = [{ x = 700, y = 400 }, { x = 716, y = 400, n = false, south = false, e = false, w = false }]", 5 + 1},
        {"stick = [{ x = 700, y = 400, x_scale = 4 }]", 1 + 4},
        {"daisy = [{ x = 700, y = 400, height = 600 }]", 2 + 18},
        {"big_tree = [{ x = 700, y = 400, height = 32 }, { x = 700, y = 440, height = 200 }]", 3 + 2},
    };
    const int bare = meshes_drawn_with("");
    for (const auto& [things, pieces] : cases) EXPECT_EQ(meshes_drawn_with(things) - bare, pieces) << things;
}

TEST(solids, a_big_tree_shows_its_top_in_both_views_once_either_camera_is_over_it) {
    // Player 1 stands on a platform, and its camera looks down on a tree top that player 2's camera is below.
    const auto meshes_drawn_by_tree = [](double height) {
        playground play({.things = "platform = [{ x = 400, y = 400, z = 84, z2 = 100 }]\n"
                                   "big_tree = [{ x = 700, y = 450, height = " +
                                   number_text(height) + " }]",
                         .z = 100,
                         .players = 2});
        play.run(2);
        EXPECT_GT(play.camera(1).eye().z, 90);
        EXPECT_LT(play.camera(2).eye().z, 90);
        play.draw();
        return play.host.blind.meshes_drawn;
    };
    // The tree 600 high is above both cameras and shows no top, so the difference is one top in
    // each of the two views. Deciding for each camera separately would give 1.
    EXPECT_EQ(meshes_drawn_by_tree(90) - meshes_drawn_by_tree(600), 2);
}

} // namespace
} // namespace fobby
