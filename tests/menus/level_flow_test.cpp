/*
 * Plays levels from their start dialog to their end and checks the dialogs, the records and the
 * way back through the menus. The fixture ends a run at once with chosen jumps and time, so each
 * test can aim at a record or a challenge. Earlier progress is written to save 1 before the menu
 * is entered, and it decides which levels and worlds are open.
 */
#include "gameplay/hud.h"
#include "gameplay/player.h"
#include "menus/menu_player.h"

namespace fobby {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

struct level_flow : testing::Test {
    // Sets the counter one short and then counts an orb in the ordinary way, so the level finishes
    // through its own code. It returns once the dialog is there and accepts keys. Exactly one orb
    // may be missing, or no dialog would come.
    void take_last_orb(int jumps, double seconds) {
        hud& run = *game.room.first<hud>();
        run.jump_count = jumps;
        run.level_time = seconds;
        run.orbs_collected = run.orbs_level - 1;
        run.count_orb(*game.room.first<player>());
        play.run_until([&] { return game.frame_state.dialog_exists; });
        play.rest();
    }

    menu_player play;
    // Refers into play, so it has to be declared after it: members are initialised in the order
    // they are declared.
    fobby::game& game = play.game;
};

} // namespace

TEST_F(level_flow, continue_and_next_level_leave_a_way_back_through_the_menus) {
    // Seven finished levels make Continue lead to the eighth, the last of its world, and leave
    // Winter locked until that one is done.
    play.finish_levels(7);
    play.enter(room_id::world_select);
    EXPECT_TRUE(play.find("Winter")->disabled);
    play.enter(room_id::main_menu);
    play.keys({key::enter, key::enter});
    ASSERT_EQ(game.current_room, room_id::level_1_8);
    take_last_orb(50, 200);
    // The first enter goes on to the next level and the second closes its start dialog.
    play.keys({key::enter, key::enter});
    EXPECT_EQ(game.current_room, room_id::level_2_1);
    EXPECT_EQ(game.level_look.current(), look::winter_day);

    play.keys({key::escape, key::left, key::enter});
    // Each escape goes up one screen and must find the focus on the button leading back down,
    // although the player came by Continue and never pressed the first two.
    for (const char* caption : {"9. Ice Sheats", "Winter", "Continue"}) {
        EXPECT_EQ(play.focus(), caption);
        play.keys({key::escape});
    }
}

TEST_F(level_flow, the_dialogs_weigh_a_run_against_the_records_and_the_challenges) {
    play.enter_level(1);
    EXPECT_THAT(play.lines(), IsSupersetOf({"Least Jumps: --", "Best Time: --:--", "Time Challenge: 00:14",
                                            "Hidden Model Not Found"}));
    play.keys({key::enter});
    take_last_orb(6, 14.9);
    // 14.9 seconds are shown as 00:14 and beat a challenge of 14, since fractions are cut off.
    EXPECT_THAT(play.lines(),
                IsSupersetOf({"Jumps: 6", "Time: 00:14", "Jumps Challenge: 5", "Time Challenge: 00:14 (Beaten)"}));
    play.keys({key::escape});
    EXPECT_EQ(play.dialog_title(), "Level 1 Complete");

    play.keys({key::right, key::enter, key::enter});
    // The slower time gets no mark as new, while its challenge stays beaten through the record of
    // the run before.
    take_last_orb(5, 20);
    EXPECT_THAT(play.lines(), IsSupersetOf({"Jumps: 5 (New)", "Time: 00:20", "Jumps Challenge: 5 (Beaten)",
                                            "Time Challenge: 00:14 (Beaten)"}));

    savefile save = game.save_io.open_savefile(1);
    record_model_found(save, 1, model_id::daisy);
    game.save_io.close_savefile(save);
    play.keys({key::right, key::enter});
    EXPECT_THAT(play.lines(), IsSupersetOf({"Least Jumps: 5", "Best Time: 00:14", "Jumps Challenge: 5 (Beaten)",
                                            "Hidden Model Found"}))
        << "by the record alone";
    play.keys({key::enter});
    game.room.first<hud>()->jump_count = 3;
    play.keys({key::p});
    EXPECT_THAT(play.lines(),
                IsSupersetOf({"Current Jumps: 3", "Jumps Challenge: 5 (Beaten)", "Time Challenge: 00:14 (Beaten)"}));
    play.keys({key::p});
    // 14.5 is less than the 14.9 on record, but both are 14 in whole seconds, so neither figure is
    // marked as new. The 13.2 further down is the first to improve it.
    take_last_orb(5, 14.5);
    EXPECT_THAT(play.lines(), IsSupersetOf({"Jumps: 5", "Time: 00:14"})) << "a record equalled is no new one";

    play.keys({key::right, key::enter, key::enter});
    take_last_orb(6, 13.2);
    EXPECT_THAT(play.lines(), IsSupersetOf({"Jumps: 6", "Time: 00:13 (New)"}));
    play.keys({key::enter});
    EXPECT_THAT(play.lines(), Contains("There is no hidden model in this level."));

    play.enter_level(1, 2);
    EXPECT_THAT(play.lines(), IsSupersetOf({"Jumps Challenge: 3", "Time Challenge: 00:07"})) << "two players' own";
}

TEST_F(level_flow, a_run_given_up_counts_as_time_played) {
    const auto give_up_after_two_seconds = [&](std::string_view answer) {
        play.click_on("OK");
        // 120 frames are two seconds of play. The second call expects 4 because the restarted run
        // has already been added to the total.
        play.run(120);
        play.keys({key::p});
        play.click_on(answer);
        return complation(game.save_io.open_savefile(1), 1).play_time;
    };
    play.enter_level(1);
    EXPECT_NEAR(give_up_after_two_seconds("Restart Level"), 2, 0.2);
    EXPECT_EQ(play.dialog_title(), "Level 1 Start");
    EXPECT_NEAR(give_up_after_two_seconds("Quit Level"), 4, 0.2);
    EXPECT_EQ(game.current_room, room_id::level_select_1);
}

TEST_F(level_flow, only_an_answer_ends_the_finished_game_and_its_last_level_has_no_next) {
    // One regular level is left, so Continue opens the last.
    play.finish_levels(regular_level_count - 1);
    play.enter(room_id::main_menu);
    play.keys({key::enter, key::enter});
    take_last_orb(50, 200);
    // Escape must leave this dialog open. It takes enter to go on to the choice that starts with
    // Replay Level.
    play.keys({key::escape});
    EXPECT_EQ(play.dialog_title(), "Game Finished!");
    play.keys({key::enter});
    EXPECT_EQ(play.focus(), "Replay Level");

    play.keys({key::right, key::enter});
    EXPECT_EQ(play.focus(), "32. Not Over Yet");
    play.keys({key::escape, key::escape});
    EXPECT_EQ(play.focus(), "Level Select") << "Continue led here, and is now locked";
}

TEST_F(level_flow, eight_challenges_open_a_bonus_level_which_is_marked_until_it_is_tried) {
    // Four levels with two challenges each make the eight that open the first bonus level. The
    // next one asks for eight more.
    play.finish_levels(4, true);
    play.enter(room_id::main_menu);
    for (const char* caption : {"Level Select", "Bonus Levels", "33. Crumble"}) {
        ASSERT_TRUE(play.find(caption));
        EXPECT_TRUE(play.find(caption)->show_present) << caption;
        play.click_on(caption);
    }
    // The first escape closes the start dialog and the second pauses the level, which offers Quit
    // Level.
    play.keys({key::escape, key::escape});
    play.click_on("Quit Level");
    EXPECT_FALSE(play.find("33. Crumble")->show_present);
    EXPECT_TRUE(play.find("34. Watch Your Step")->disabled);
    EXPECT_THAT(play.lines(), Contains(testing::StartsWith("Complete 8 more")));

    play.click_on("Back");
    EXPECT_FALSE(play.find("Bonus Levels")->show_present);
    // Challenges do not open the worlds: with four levels finished, Winter stays locked.
    EXPECT_TRUE(play.find("Winter")->disabled);
}

TEST_F(level_flow, continue_is_locked_once_the_regular_levels_are_finished) {
    play.finish_levels(regular_level_count);
    play.enter(room_id::main_menu);
    EXPECT_EQ(play.focus(), "Level Select");
}

} // namespace fobby
