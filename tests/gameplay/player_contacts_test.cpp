/*
 * Checks what a player does on meeting blocks, walls, springs, carriers, teleporters, pickups and
 * the other player. A test writes its obstacles as level lines, builds a playground from them,
 * feeds in keys or pad buttons, runs frames and reads back positions, counters and sounds. A
 * pressed key stays down until it is released, so a walk can go on under a later jump. The
 * expected numbers rest on a player 12 wide and 16 tall, whose centre stops 6 short of a face.
 */
#include "gameplay/hidden_model.h"
#include "gameplay/mechanisms/bouncy_flower.h"
#include "gameplay/mechanisms/moving_platform.h"
#include "gameplay/playground.h"
#include "gameplay/solids/platform.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

// A jump peaks a little above 42 at both frame rates, which clears 40 but not 46. The walk key
// stays down through the jump, so the player moves onto the top as soon as its feet are high
// enough. The block is 320 deep and two seconds of walking cover 150, so the far edge cannot spoil
// the result.
TEST(player_contacts, a_ledge_of_40_is_a_jump_and_one_of_46_a_wall) {
    for (const int fps : {30, 60}) {
        for (const auto& [ledge, ends_at] : {std::pair(1, 1), {40, 40}, {46, 0}}) {
            const std::string block =
                "platform = [{ x = 420, y = 300, scale = 20, z2 = " + std::to_string(ledge) + " }]";
            playground play({.things = block, .fps = fps});
            play.press(key::w);
            play.run(fps);
            EXPECT_NEAR(play.hero().x, 413.5, 0.5) << "there is no stepping up";
            play.hold(key::space, 2 * fps);
            EXPECT_EQ(play.hero().z, ends_at);
        }
    }
}

TEST(player_contacts, a_wall_met_after_the_block_underfoot_leaves_the_player_standing_on_it) {
    // The gap is narrower than a player, and the lower block comes first, so it is met where the wall has put the
    // player back from. Where the walk reaches the gap from decides whether one frame's step jumps across it.
    for (const int fps : {30, 60}) {
        // Sixteen quarters shift the gap through 4 units, more than the 2.5 that a walk covers in
        // one frame at 30 fps, so the step meets the gap at every phase, a quarter unit apart.
        for (int quarter = 0; quarter < 16; ++quarter) {
            const double edge = 412 + quarter / 4.0;
            // The lower block ends at edge and the wall starts at edge + 10, so the wall stops the
            // player's centre at edge + 4. With edge at 412 that is 416, and its near side, at
            // 410, still has 2 units of block under it.
            const std::string blocks = "platform = [{ x = " + number_text(edge - 32) +
                                       ", y = 380, scale = 2, z2 = 54 }, { x = " + number_text(edge + 10) +
                                       ", y = 380, scale = 2, z2 = 72 }]";
            playground play({.things = blocks, .z = 54, .fps = fps});
            play.press(key::w);
            play.run(fps);
            EXPECT_EQ(play.hero().z, 54) << "at " << fps << " fps, with the gap at " << edge;
        }
    }
}

TEST(player_contacts, slides_along_a_wall_that_it_meets_at_a_slant) {
    playground play({.things = "wall = [{ x = 410, y = 300, y_scale = 20 }]"});
    // Keys steer relative to the camera, so a camera that swung round by itself would bend the
    // path away from the slant.
    play.game.preferences.cam_auto_speed[0] = 0;
    play.press(key::w);
    play.hold(key::d, 30);
    EXPECT_LE(play.hero().x, 404);
    EXPECT_GT(play.hero().y, 445);
}

TEST(player_contacts, a_slide_along_a_wall_stops_at_a_block_whose_gap_to_the_wall_is_too_narrow) {
    for (const int fps : {30, 60}) {
        // The block spans x 300.1 to 408.1 and the wall starts at 420, which leaves a gap of 11.9
        // for a player 12 wide. Sliding north along the wall, the player has to stop at the
        // block's edge, y = 380, instead of squeezing in.
        playground play({.things = R"(
            wall = [{ x = 420, y = 200, y_scale = 20 }]
            platform = [{ x = 300.1, y = 300, x_scale = 6.75, y_scale = 5, z2 = 100 }])",
                         .fps = fps});
        play.game.preferences.cam_auto_speed[0] = 0;
        const platform& block = play.the<platform>();
        play.press(key::w);
        play.press(key::a);
        for (int frame = 0; frame < 2 * fps; ++frame) {
            play.run();
            ASSERT_FALSE(play.hero().overlaps(block)) << "at " << fps << " fps, frame " << frame;
        }
        play.release(key::w);
        play.release(key::a);
        const double against_the_wall = play.hero().x;
        // Walking away again shows that the corner has not wedged the player in.
        play.hold(key::s, fps);
        EXPECT_LT(play.hero().x, against_the_wall - 10) << "at " << fps << " fps";
    }
}

TEST(player_contacts, a_jump_under_a_low_roof_counts_but_goes_nowhere) {
    for (const int roof : {20, 16}) { // the lower one rests on the player's head
        playground play(
            {.things = "platform = [{ x = 380, y = 380, scale = 3, z = " + std::to_string(roof) + ", z2 = 30 }]"});
        // The key is held for all ten frames, yet the jump and the bump must each count once.
        // Under the roof at 20 there are 4 units to spare, and the player still may not rise.
        play.press(key::space);
        EXPECT_EQ(play.peak(10), 0) << roof;
        EXPECT_EQ(play.level().jump_count, 1) << roof;
        EXPECT_EQ(play.times_played(sound::snd_ceiling_hit), 1) << roof;
    }
}

TEST(player_contacts, flowers_and_rocks_throw_it_up_without_counting_a_jump) {
    const std::pair<const char*, double> springs[] = {
        {"bouncy_flower = [{ x = 400, y = 400, height = 24 }]", 74.502},
        {"crumbling_rock = [{ x = 390, y = 390 }]", 32.323},
    };
    for (const auto& [spring, rise] : springs) {
        playground play({.things = spring, .z = 24});
        EXPECT_NEAR(play.peak(20), 24.1 + rise, 0.001) << spring;
        EXPECT_EQ(play.level().jump_count, 0);
    }

    playground play({.things = springs[0].first, .z = 24});
    EXPECT_TRUE(play.run_until([&] { return play.the<bouncy_flower>().jiggle != 1; }, 10)) << "the flower wobbles";
}

TEST(player_contacts, a_flower_under_a_floor_does_not_bounce_through_it) {
    // Without z_override the flower would settle on the highest top under it, which could be the
    // platform's. Held in place, it stays below the floor that the falling player lands on.
    playground play({.things = "bouncy_flower = [{ x = 400, y = 400, z_override = true }]\n"
                               "platform = [{ x = 380, y = 380, scale = 3, z = 80, z2 = 96 }]",
                     .z = 120});
    play.run(60);
    EXPECT_EQ(play.hero().z, 96);
    EXPECT_EQ(play.times_played(sound::snd_bouncy_flower), 0);
}

TEST(player_contacts, a_daisy_that_rights_itself_round_a_player_on_its_stem_lets_them_walk_out) {
    playground play({.things = "daisy = [{ x = 400, y = 400, height = 64 }]", .z = 59});
    play.run(5);
    // The stem ends 5 below the top of the head, so a daisy 64 high has a stem to stand on at 59.
    ASSERT_EQ(play.hero().z, 59) << "on the stem, inside the head";
    play.hold(key::w, 30);
    EXPECT_GT(play.hero().x, 430);
}

TEST(player_contacts, a_daisy_holds_for_a_second_and_then_drops_it) {
    playground play({.things = "daisy = [{ x = 392, y = 400, height = 64 }]", .z = 64});
    play.run(25);
    EXPECT_EQ(play.hero().z, 64);
    play.run(60);
    EXPECT_EQ(play.hero().z, 0);
}

TEST(player_contacts, a_moving_platform_carries_it_until_a_block_is_in_the_way) {
    playground play({.things = "moving_platform = [{ x = 380, y = 380, scale = 3, my_speed = 1 }]\n"
                               "platform = [{ x = 450, y = 380, scale = 3, z = 20, z2 = 60 }]",
                     .z = 16});
    const moving_platform& ferry = *play.game.room.first<moving_platform>();
    play.run(20);
    EXPECT_EQ(play.hero().x - ferry.x, 20);
    EXPECT_GT(play.hero().x, 415);
    play.run(35);
    // The ferry's top at 16 passes under the block, whose underside is at 20, but the rider
    // standing on it reaches up to 32. The rider is held at 450 - 6 = 444 while the ferry slides
    // on beneath.
    EXPECT_EQ(play.hero().x, 444);
}

// A red pair on the way, and a blue pair out of it.
constexpr const char* teleporters = R"(teleporter = [{ x = 500, y = 400, z = 20, teleport_id = "#ff0000" },
                                                     { x = 800, y = 700, z = 90, teleport_id = "#ff0000" },
                                                     { x = 100, y = 1000, z = 20, teleport_id = "#0000ff" },
                                                     { x = 1000, y = 100, z = 20, teleport_id = "#0000ff" }])";

TEST(player_contacts, a_teleporter_sends_it_to_its_twin_and_not_back) {
    playground play({.things = teleporters});
    play.press(key::w);
    ASSERT_TRUE(play.run_until([&] { return play.hero().x > 700; }));
    play.release(key::w);
    EXPECT_EQ(play.hero().feet(), vec3(800, 700, 82));
    play.run(90);
    EXPECT_EQ(play.hero().z, 0);
    EXPECT_EQ(play.times_played(sound::snd_teleport), 1);
}

TEST(player_contacts, a_teleport_takes_full_effect_on_a_paused_frame) {
    playground play({.things = teleporters});
    play.tap(key::p);
    // Placing the player on the entrance by hand stands in for a walk, which a paused game would
    // not allow.
    play.hero().x = 500;
    play.run(3);
    EXPECT_EQ(play.hero().feet(), vec3(800, 700, 82));
}

TEST(player_contacts, two_players_who_share_a_teleporter_come_apart) {
    playground play({.things = teleporters, .players = 2});
    play.hero(1).move_to({490, 390});
    play.hero(2).move_to({510, 410});
    play.run(90);
    EXPECT_GT(play.hero(2).x, 700);
    EXPECT_FALSE(play.hero(1).overlaps(play.hero(2)));
}

TEST(player_contacts, one_player_is_a_wall_to_the_other_and_slides_off_their_head) {
    playground play({.z = 30, .players = 2});
    play.hero(2).move_to({402, 400});
    play.run(60);
    EXPECT_EQ(play.hero(1).z, 0);
    // Two half widths of 6 keep the centres 12 apart, so 402 - 12 = 390 is the nearest it can be.
    EXPECT_LE(play.hero(1).x, 390);

    play.hero(1).direction = play.camera(1).camera_direction = 0;
    play.host.report_pad_button(0, pad_dpad_up, true);
    play.run(30);
    EXPECT_NEAR(play.hero(1).x, 389.5, 0.5);
}

TEST(player_contacts, an_orb_or_a_model_high_above_a_player_is_out_of_reach) {
    // The playground's own level text already has an orb key, and TOML forbids defining a key
    // twice in one table, so this orb goes into a table of its own.
    for (const char* high_up : {"hidden_model = [{ x = 440, y = 400, z = 40 }]",
                                "[more]\norb = [{ x = 440, y = 400, z = 40, z_override = true }]"}) {
        playground play({.things = high_up});
        play.hold(key::w, 30);
        ASSERT_GT(play.hero().x, 460) << "it walked under";
        EXPECT_EQ(play.level().orbs_collected, 0) << high_up;
        EXPECT_FALSE(play.shows(dialog_purpose::hidden_model)) << high_up;
    }
}

TEST(player_contacts, a_hidden_model_goes_into_the_first_players_save_for_the_mode_at_once) {
    for (const auto& [found_before, title] : {std::pair(false, "Model Discovered"), {true, "Model Already Found"}}) {
        playground play({.things = "hidden_model = [{ x = 440, y = 400, z = 10 }]", .players = 2});
        play.game.party.p2_save = 2;
        if (found_before) {
            savefile save = play.game.save_io.open_savefile(1);
            record_model_found(save, 2, play.the<hidden_model>().item);
            play.game.save_io.close_savefile(save);
        }
        play.host.report_pad_button(0, pad_dpad_up, true);
        ASSERT_TRUE(play.run_until([&] { return play.shows(dialog_purpose::hidden_model); }));
        EXPECT_EQ(play.game.room.first<dialog>()->title, title);

        const auto found = [&](int slot, int mode) {
            return complation(play.game.save_io.open_savefile(slot), mode).models_collected;
        };
        // Only slot 1 in mode 2 gains the model: not the same save's mode 1, nor the second
        // player's slot 2. A model found before must leave the count at 1, so finding it again
        // adds nothing.
        EXPECT_EQ(found(1, 2), 1) << title;
        EXPECT_EQ(found(1, 1), 0) << title;
        EXPECT_EQ(found(2, 2), 0) << title;
    }
}

} // namespace
} // namespace fobby
