/*
 * Builds whole levels from short texts and then looks at what stands in the room, what the game
 * has chosen for it and which tracks were started. Most tests hand a list of things to
 * `playground`, while the refusal test needs the full text of a file and so puts it among the
 * host's assets before the level is entered. `values_of` turns the objects of one kind into a
 * plain list, which is then compared with the expected one. The `group_rules` tests give the same
 * things to different levels, because there the level number decides which heights are filled in
 * or overridden.
 */
#include "gameplay/hidden_model.h"
#include "gameplay/mechanisms/crumbling_rock.h"
#include "gameplay/mechanisms/pushable_block.h"
#include "gameplay/mechanisms/teleporter.h"
#include "gameplay/playground.h"
#include "gameplay/solids/big_tree.h"
#include "gameplay/solids/grass_wall.h"
#include "gameplay/solids/ice.h"
#include "gameplay/solids/platform.h"
#include "gameplay/solids/snow_wall.h"
#include "worlds/ground_prop.h"
#include "worlds/level_file.h"
#include "worlds/scenery.h"

#include <gmock/gmock.h>

namespace fobby {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;

// Goes through `std::invoke`, so a data member, a member function or a lambda will do. The values
// are copied with references stripped, which lets a list outlive the room that it was read from.
template <class Kind, class Member>
auto values_of(const game& game, Member member) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Member, const Kind&>>> found;
    for (const Kind& each : game.room.all<Kind>()) found.push_back(std::invoke(member, each));
    return found;
}

TEST(level_builder, a_refused_file_ends_the_game_and_builds_nothing) {
    const struct {
        std::string text;
        int players;
        std::string failure;
    } cases[] = {
        {"size = [800, 600]\nplayer = [{ x = 9, y = 9 }]\nyeti = []", 1, R"(:3: "yeti" is no kind)"},
        {"size = [800, 600]\nplayer = [{ x = 9, y = 9 }]\norb = [{ x = 90, y = 9 }]", 2,
         ":1: the level has no player 2"},
    };
    for (const auto& [text, players, failure] : cases) {
        scripted_game play;
        play.host.assets["levels/level_1_1.toml"] = text;
        play.enter_level(1, players);
        play.draw();
        EXPECT_EQ(play.host.failure(), "levels/level_1_1.toml" + failure);
        EXPECT_FALSE(play.game.room.exists<player>());
    }
}

TEST(level_builder, the_catalogue_gives_the_look_the_rain_the_model_and_the_cameras) {
    playground play({.things = "hidden_model = [{ x = 50, y = 50 }]", .level = 38, .players = 2});
    EXPECT_EQ(play.game.level_look.current(), look::summer_night);
    EXPECT_TRUE(play.game.level_look.level_rain);
    EXPECT_EQ(play.game.room.first<hidden_model>()->item, model_id::grass_platform);
    // Each of the two players has a camera, hence two equal angles.
    EXPECT_THAT(values_of<projection>(play.game, &projection::cam_start_dir), ElementsAre(122.5, 122.5));
}

TEST(level_builder, a_track_that_is_playing_runs_on_and_none_starts_in_silence) {
    playground play({.level = 4});
    // `level_room` counts from 0, so levels 5 and 6 both borrow the text of level 4 and differ
    // only by what their numbers bring.
    for (const int level_number : {5, 6}) {
        play.host.assets[level_asset(level_room(level_number - 1))] = play.host.assets["levels/level_1_4.toml"];
    }
    play.enter_level(6);
    // The one start is from level 4. A second would mean that entering level 6 had begun the track
    // again.
    EXPECT_EQ(play.times_played(sound::snd_music_1_2), 1);

    play.game.mixer.set_music_volume(0);
    play.game.switch_room(room_id::level_1_5);
    play.run(2);
    EXPECT_EQ(play.times_played(sound::snd_music_1_rain), 0);
}

// The red byte is the lowest: eb is 235 and 1f is 31, so '#eb1f00' is 235 + 31 * 256 = 8171.
TEST(level_builder, a_colour_and_its_number_are_the_same_teleport_id) {
    playground play({.things = "teleporter = [{ x = 9, y = 9, teleport_id = '#eb1f00' }, "
                               "{ x = 90, y = 9, teleport_id = 8171 }]"});
    EXPECT_THAT(values_of<teleporter>(play.game, &teleporter::teleport_id), ElementsAre(8171, 8171));
}

TEST(level_builder, walls_cover_the_lines_they_are_laid_along) {
    playground play({.things = "wall = [{ from = [100, 100], to = [100, 300], y_scale = 0.5 }]\n"
                               "grass_wall = [{ around = [[500, 100], [600, 100], [600, 188]] }]"});
    // Asking for `wall` also yields the grass walls. The closed triangle gives three of them,
    // which makes four boxes with the plain wall. The slanting side is counted but its box is not
    // checked.
    const auto boxes = values_of<wall>(play.game, [](const wall& each) { return each.footprint().bounds(); });
    ASSERT_EQ(boxes.size(), 4U);
    EXPECT_EQ(boxes[0], (rectangle{96, 100, 104, 300}));
    // A side 100 long is filled up to 3 * 44 = 132 and stays centred on x = 550, hence 484 to 616.
    // The next side is 88 long, just two panels, and keeps its ends.
    EXPECT_EQ(boxes[1], (rectangle{484, 96, 616, 104})); // three whole panels
    EXPECT_EQ(boxes[2], (rectangle{596, 100, 604, 188}));
}

// The solids are laid so that each rule has something to act on: a platform that reaches into the
// circle, a wall and a tree to avoid, one ice slab too low to grow under and one high enough.
TEST(level_builder, a_scatter_keeps_off_solids_or_stands_on_them_whatever_the_dice) {
    playground play({.things = R"(
        platform = [{ x = 100, y = 100, scale = 6, z2 = 40 }]
        wall = [{ x = 30, y = 100, scale = 3 }]
        big_tree = [{ x = 240, y = 120, scale = 3 }]
        ice = [{ x = 90, y = 210, scale = 3, z = 8, z2 = 12 }, { x = 150, y = 210, scale = 3, z = 30, z2 = 34 }]
        scatter = [
            { kind = "tall_grass", count = 40, x = 150, y = 150, radius = 120 },
            { kind = "crystal", count = 10, from = [90, 90], to = [200, 200], on_solids = true, scale = [2, 3] },
        ])"});
    play.run(3);
    EXPECT_THAT(values_of<tall_grass>(play.game, &tall_grass::z), AllOf(testing::SizeIs(40), Each(0)));
    // Counts the tufts whose own square, 26 wide and centred on their place, overlaps a solid. A
    // tuft may therefore not even lean into one that it must avoid.
    const auto tufts_on = [&](const body& solid) {
        return std::ranges::count_if(play.game.room.all<tall_grass>(), [&](const tall_grass& tuft) {
            return footprint(rectangle::at(tuft.position() - 13.0, {26, 26})).overlaps(solid.footprint());
        });
    };
    EXPECT_EQ(tufts_on(*play.game.room.first<wall>()), 0);
    EXPECT_EQ(tufts_on(*play.game.room.first<big_tree>()), 0);
    // This slab begins at z = 8 and keeps tufts away. The other begins at 30 and leaves room
    // beneath it, so there some tufts are expected.
    EXPECT_EQ(tufts_on(play.the<ice>(0)), 0);
    EXPECT_GT(tufts_on(play.the<ice>(1)), 0) << "under a roof";
    for (const tall_grass& each : play.game.room.all<tall_grass>()) {
        EXPECT_LE(point_distance(each.position(), {150, 150}), 120) << "in the round";
    }
    EXPECT_THAT(values_of<crystal>(play.game, &crystal::x_scale), Each(AllOf(Ge(2), Lt(3))));
    // The platform is placed by its corner and is 6 * 16 = 96 wide. Crystals that fall inside take
    // its top, 40, as their z, and the others stay on the ground.
    const rectangle top{100, 100, 196, 196};
    for (const crystal& each : play.game.room.all<crystal>()) {
        EXPECT_EQ(each.z, top.contains(each.position()) ? 40 : 0);
    }

    // The places are copied before the level is entered again, since that replaces the tufts.
    // Equal lists show that the same file scatters alike each time.
    const auto places = values_of<tall_grass>(play.game, &tall_grass::position);
    play.enter_level(1);
    EXPECT_EQ(values_of<tall_grass>(play.game, &tall_grass::position), places);
}

TEST(level_builder, a_scatter_keeps_off_the_blocks_that_are_made_after_it) {
    playground play({.things = R"(
        pushable_block = [{ x = 80, y = 80 }]
        scatter = [{ kind = "tall_grass", count = 20, from = [40, 40], to = [120, 120] }])"});
    const footprint block = play.game.room.first<pushable_block>()->footprint();
    const auto places = values_of<tall_grass>(play.game, &tall_grass::position);
    // Checked first, because a scatter that gave up on some tufts would pass the overlap test too
    // easily.
    ASSERT_THAT(places, testing::SizeIs(20));
    for (const vec2 place : places) {
        EXPECT_FALSE(footprint(rectangle::at(place - 13.0, {26, 26})).overlaps(block)) << place.x << ", " << place.y;
    }
}

TEST(group_rules, snow_walls_take_their_height_as_each_level_says) {
    // The second wall sets its own height of 7, which of these levels only 14 respects. In the
    // others it gets twice the height of the first wall, as with 3 and 6 in level 10.
    const std::pair<int, std::vector<double>> cases[] = {{10, {3, 6}}, {11, {6, 12}}, {14, {3, 7}}, {16, {1, 2}}};
    for (const auto& [level_number, heights] : cases) {
        playground play({.things = "snow_wall = [{ x = 9, y = 9, x_scale = 2 }, "
                                   "{ x = 200, y = 9, x_scale = 4, y_scale = 2, image_zscale = 7 }]",
                         .level = level_number});
        EXPECT_EQ(values_of<snow_wall>(play.game, &snow_wall::image_zscale), heights) << level_number;
    }
}

TEST(group_rules, some_spare_what_the_file_has_set_and_some_do_not) {
    const std::string things = "platform = [{ x = 9, y = 9 }, { x = 90, y = 9, z2 = 20 }]\n"
                               "ice = [{ x = 9, y = 90, z2 = 20 }]";
    playground cavern({.things = things, .level = 14});
    // In level 14 a platform without a top gets 75 and one with a top keeps its 20, but ice is
    // raised to 64 although the file says 20.
    EXPECT_THAT(values_of<platform>(cavern.game, &platform::z2), ElementsAre(75, 20));
    EXPECT_THAT(values_of<platform>(cavern.game, &platform::snow), Each(true));
    EXPECT_THAT(values_of<ice>(cavern.game, &ice::z2), ElementsAre(64));

    playground maze({.things = things + "\ncrumbling_rock = [{ x = 9, y = 200 }, { x = 90, y = 200, z = 40, z2 = 64 }]",
                     .level = 39});
    // Level 39 picks the missing platform top from a range, so only its bounds can be tested. A
    // rock without heights gets 8 to 32, and one with both keeps them.
    EXPECT_THAT(values_of<platform>(maze.game, &platform::z2), ElementsAre(AllOf(Ge(28), Lt(36)), 20));
    EXPECT_THAT(values_of<crumbling_rock>(maze.game, &crumbling_rock::z), ElementsAre(8, 40));
    EXPECT_THAT(values_of<crumbling_rock>(maze.game, &crumbling_rock::z2), ElementsAre(32, 64));

    playground walled(
        {.things = "platform = [{ x = 9, y = 9, x_scale = 3 }, { x = 90, y = 9, scale = 2 }]", .level = 10});
    // Neither platform gives a top. In level 10 the one stretched along x alone rises to 64, while
    // the evenly scaled one stays at 16.
    EXPECT_THAT(values_of<platform>(walled.game, &platform::z2), ElementsAre(64, 16));
}

} // namespace
} // namespace fobby
