/*
 * Drives a playground frame by frame with keys and pad buttons, then reads the dialogs, drawn
 * lines, sounds and saves that result. Many of the tests finish a level: the last orb stops the
 * timer, a banner stays up for a while, and a dialog follows with the records, which are also read
 * back from the save slots. The tutorial tests answer one hint and look for the next. Waits are
 * counted in frames, so the same delay takes more of them at a higher fps.
 */
#include "gameplay/ambient.h"
#include "gameplay/playground.h"

#include <gmock/gmock.h>

namespace fobby {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Returns as soon as the level timer has stopped, with the banner still to come. A failed ASSERT
// here leaves this helper but not the calling test.
void take_last_orb(playground& play) {
    play.hero().move_to({1100, 1100});
    ASSERT_TRUE(play.run_until([&] { return play.level().timer_stop; }));
}

// Waits for whichever dialog comes first after the level, so callers check its purpose themselves.
// It has been open for ten frames on return.
void finish(playground& play) {
    take_last_orb(play);
    ASSERT_TRUE(play.run_until([&] { return play.game.room.exists<dialog>(); }));
    play.run(10);
}

/// A key, or else a button of the pad in slot 0.
struct held_control {
    const char* name;
    std::optional<key> on_keyboard;
    pad_code on_pad = pad_absent;

    // The keyboard key wins if there is one. Otherwise the button goes to pad slot 0, which the
    // tests connect before they report anything.
    void report(playground& play, bool down) const {
        if (on_keyboard) return play.host.devices.report_key(*on_keyboard, down);
        play.host.report_pad_button(0, on_pad, down);
    }
};

// B both jumps and goes back; the others pause, and Escape goes back as well.
constexpr held_control back_and_pause_controls[] = {
    {"B", {}, pad_face2}, {"Start", {}, pad_start}, {"Select", {}, pad_select}, {"P", key::p}, {"Escape", key::escape}};

// Levels count from 1 but their records from 0, so level 1 reads record 0. The mode comes from the
// current party, which keeps one-player and two-player records apart.
level_record record_in(playground& play, int slot) {
    return read_level_record(play.game.save_io.open_savefile(slot), play.game.party.mode(), play.level().level - 1);
}

TEST(hud, ends_a_level_with_a_banner_and_then_its_records) {
    for (const int fps : {30, 60}) {
        playground play({.fps = fps});
        // Three and a half seconds at either rate: 105 frames at 30 fps, 210 at 60. The clock
        // shows 00:03, and the key held all that time counts as one jump.
        play.hold(key::space, 7 * fps / 2);
        EXPECT_THAT(play.lines(), testing::IsSupersetOf({"0/1", "00:03"}));
        take_last_orb(play);
        EXPECT_TRUE(ambient_frozen(play.game));

        play.tap(key::escape);
        // 68 frames at 30 fps and 143 at 60 end on the banner's last frame, since the single frame
        // run below brings the dialog. The Escape tapped before must not cut the banner short.
        play.run(5 * fps / 2 - 7);
        EXPECT_TRUE(play.level().shows_banner());
        EXPECT_THAT(play.lines(), Contains("1/1")) << "the count stays over the banner";
        EXPECT_EQ(play.times_played(sound::snd_level_finish), 1);
        play.run();
        EXPECT_TRUE(play.shows(dialog_purpose::level_end));
        EXPECT_FALSE(ambient_frozen(play.game));
        EXPECT_FALSE(play.camera().show_player_view);

        const savefile save = play.game.save_io.open_savefile(1);
        EXPECT_EQ(record_in(play, 1).best_jumps, 1);
        EXPECT_EQ(record_in(play, 1).best_time, 3);
        // The 3.5 seconds of play and about 2.5 of banner both count as play time, while the
        // record above keeps whole seconds of play, 3.
        EXPECT_NEAR(complation(save, 1).play_time, 6, 0.1);
        EXPECT_EQ(save.clamped("Main", "RecentLevel", 0, 0, 64), 25);
    }
}

TEST(hud, ends_a_level_without_a_sound_at_effects_volume_0) {
    playground play;
    // At volume 0 the effects are not started at all, which is why the count of plays is checked
    // and not their loudness.
    play.game.mixer.set_effects_volume(0);
    take_last_orb(play);
    play.run(20);
    for (const sound effect : {sound::snd_orb, sound::snd_orb_2, sound::snd_level_finish}) {
        EXPECT_EQ(play.times_played(effect), 0) << sound_path(effect);
    }
}

TEST(hud, closes_a_pause_menu_under_which_the_last_orb_arrives) {
    playground play;
    // Stops 19 short of the spot that take_last_orb uses, so that the pause menu can open before
    // the orb is counted. The orb then arrives while the menu is up.
    play.hero().move_to({1081, 1100});
    play.hold(key::p, 1);
    play.run();
    ASSERT_TRUE(play.shows(dialog_purpose::pause_menu));
    ASSERT_TRUE(play.run_until([&] { return play.level().timer_stop; }));
    EXPECT_TRUE(play.level().shows_banner());

    // With the level over, this key may neither resume play nor bring the menu back; the pause
    // lasts until the closing dialog.
    play.tap(key::p);
    EXPECT_TRUE(play.game.pause_state.pause);
    play.run(75);
    EXPECT_TRUE(play.shows(dialog_purpose::level_end));
}

TEST(hud, stays_paused_when_a_model_that_came_with_the_last_orb_is_put_away) {
    for (const key closer : {key::enter, key::p}) {
        // The model lies exactly where take_last_orb puts the hero, so the find and the end of the
        // level come together.
        playground play({.things = "hidden_model = [{ x = 1100, y = 1100, z = 10 }]"});
        take_last_orb(play);
        ASSERT_TRUE(play.shows(dialog_purpose::hidden_model));
        play.run(10);

        // Space is never let go, so it is still down when the model closes. It must not turn into
        // a jump, which the jump count of 0 at the end confirms.
        play.press(key::space);
        play.hold(closer, 2);
        ASSERT_TRUE(play.run_until([&] { return !play.shows(dialog_purpose::hidden_model); }, 5));
        // Putting a model away normally hands control back, but here the level is over and the
        // game has to stay paused for the banner.
        EXPECT_TRUE(play.game.pause_state.pause);
        play.run(75);
        EXPECT_TRUE(play.shows(dialog_purpose::level_end));
        EXPECT_EQ(play.level().jump_count, 0);
    }
}

TEST(hud, a_control_held_from_play_and_let_go_over_a_found_model_does_not_put_the_model_away) {
    for (const held_control& control : back_and_pause_controls) {
        SCOPED_TRACE(control.name);
        playground play({.things = "hidden_model = [{ x = 400, y = 400, z = 10 }]", .z = 60});
        play.host.connect_pad(0);
        // Pressed while the hero is still falling from z = 60 towards the model, so the press
        // belongs to play and its release to the dialog.
        control.report(play, true);
        ASSERT_TRUE(play.run_until([&] { return play.shows(dialog_purpose::hidden_model); }));
        play.run(10);
        control.report(play, false);
        play.run(5);
        EXPECT_TRUE(play.shows(dialog_purpose::hidden_model));
        EXPECT_TRUE(play.game.pause_state.pause);

        // A fresh press and release, both made over the dialog, do close it. Without this half the
        // test would also pass if the control did nothing.
        control.report(play, true);
        play.run(3);
        control.report(play, false);
        play.run(3);
        EXPECT_FALSE(play.shows(dialog_purpose::hidden_model));
    }
}

TEST(hud, a_control_held_into_a_level_and_let_go_over_its_start_dialog_does_not_close_it) {
    for (const held_control& control : back_and_pause_controls) {
        SCOPED_TRACE(control.name);
        playground play;
        play.host.connect_pad(0);
        // The press comes before the level is entered and the release after its dialog has opened,
        // so the dialog sees half of a tap.
        control.report(play, true);
        play.enter_level(1);
        control.report(play, false);
        play.run(5);
        EXPECT_TRUE(play.shows(dialog_purpose::level_start));
    }
}

TEST(hud, a_model_under_a_player_who_finished_in_the_air_does_not_cover_the_last_dialog) {
    playground play({.things = "hidden_model = [{ x = 400, y = 400, z = 10 }]", .z = 200});
    // Counts the orb directly, which ends the level while the hero is still 200 up and above the
    // model. He lands on it before the 80 frames are over, and the find must not open a second
    // dialog.
    play.level().count_orb(play.hero());
    play.run(80);
    EXPECT_EQ(play.hero().z, 0);
    EXPECT_TRUE(play.shows(dialog_purpose::level_end));
    EXPECT_EQ(play.game.room.count<dialog>(), 1);
}

TEST(hud, splits_the_screen_during_play_and_gives_both_saves_the_records) {
    playground play({.players = 2});
    play.game.party.p2_save = 2;
    // One jump from each player. They add up, so both saves later hold 2 as their best jumps.
    play.tap(0, pad_face1);
    play.tap(1, pad_face1);
    // Lets the clock move on before its text is compared with that of a playground that has not
    // run.
    play.run(30);
    EXPECT_EQ(play.game.display_metrics.viewports().size(), 2U);
    // The halves share one count and one clock, each drawn as often as on a whole screen.
    const auto times_drawn = [](playground& any, const std::string& text) {
        return std::ranges::count(any.lines(), text);
    };
    playground alone;
    const std::string clock = format_time(play.level().level_time);
    ASSERT_EQ(format_time(alone.level().level_time), "00:00");
    EXPECT_EQ(times_drawn(play, "0/1"), times_drawn(alone, "0/1"));
    EXPECT_EQ(times_drawn(play, clock), times_drawn(alone, "00:00"));
    finish(play);
    // The closing dialog has the whole screen to itself, so the split ends with the level.
    EXPECT_EQ(play.game.display_metrics.viewports().size(), 1U);
    EXPECT_EQ(record_in(play, 1).best_jumps, 2);
    EXPECT_EQ(record_in(play, 2).best_jumps, 2);
}

TEST(hud, weighs_a_two_player_run_against_the_records_of_the_current_save) {
    // Records that each save holds before the run of 5 jumps in 5 seconds. Save 1 decides: its 3
    // leaves the run unmarked and the challenge beaten, while its 20 makes the run new even though
    // save 2 holds 3. With no earlier record nothing is marked as new.
    struct earlier {
        int in_save_1; // jumps and seconds alike
        int in_save_2;
        std::vector<std::string> shown;
    };
    const earlier cases[] = {
        {3, 20, {"Jumps: 5", "Time: 00:05", "Jumps Challenge: 3 (Beaten)"}},
        {20, 3, {"Jumps: 5 (New)", "Time: 00:05 (New)", "Jumps Challenge: 3"}},
        {no_record, 20, {"Jumps: 5", "Time: 00:05", "Jumps Challenge: 3"}},
    };
    for (const auto& [in_save_1, in_save_2, shown] : cases) {
        SCOPED_TRACE(testing::PrintToString(shown));
        playground play({.players = 2});
        play.game.party.p2_save = 2;
        for (const auto& [slot, figure] : {std::pair{1, in_save_1}, {2, in_save_2}}) {
            savefile save = play.game.save_io.open_savefile(slot);
            // A slot marked no_record is opened and closed without an entry, so it stands for a
            // level never finished.
            if (figure != no_record) record_finish(save, 2, 0, figure, figure);
            play.game.save_io.close_savefile(save);
        }
        play.level().jump_count = 5;
        // The clock still runs until the orb is taken; starting at 5.5 leaves half a second before
        // the text would change from 00:05.
        play.level().level_time = 5.5;
        finish(play);
        ASSERT_TRUE(play.shows(dialog_purpose::level_end));
        EXPECT_THAT(play.lines(), testing::IsSupersetOf(shown));
    }
}

TEST(hud, announces_the_end_of_the_game_once) {
    playground play({.level = 32});
    finish(play);
    // Escape does not close this announcement, but Enter below does and leads on to the level's
    // own dialog.
    play.tap(key::escape);
    ASSERT_TRUE(play.shows(dialog_purpose::game_finished));
    const double play_time = complation(play.game.save_io.open_savefile(1), 1).play_time;
    play.tap(key::enter);
    EXPECT_TRUE(play.shows(dialog_purpose::level_end));
    EXPECT_EQ(play.game.room.count<dialog>(), 1);
    // Moving from one dialog to the other must not add the level's play time a second time.
    EXPECT_EQ(complation(play.game.save_io.open_savefile(1), 1).play_time, play_time);

    // Finishing the last level again goes straight to the level's dialog, because the save already
    // knows of the ending.
    play.enter_level(32);
    play.tap(key::enter);
    finish(play);
    EXPECT_TRUE(play.shows(dialog_purpose::level_end));
}

TEST(hud, announces_the_end_of_the_game_in_one_dialog_if_it_is_new_to_either_save) {
    // Slots that finished the last level earlier. The ending is news unless both have, and even
    // when it is new to both it is told in a single dialog.
    const std::pair<std::vector<int>, bool> finished_before[] = {{{}, true}, {{1}, true}, {{2}, true}, {{1, 2}, false}};
    for (const auto& [slots, is_news] : finished_before) {
        SCOPED_TRACE(testing::PrintToString(slots));
        playground play({.level = 32, .players = 2});
        play.game.party.p2_save = 2;
        for (const int slot : slots) {
            savefile save = play.game.save_io.open_savefile(slot);
            record_finish(save, 2, 31, 50, 50);
            play.game.save_io.close_savefile(save);
        }
        finish(play);
        EXPECT_EQ(play.shows(dialog_purpose::game_finished), is_news);
        EXPECT_EQ(play.game.room.count<dialog>(), 1);
    }
}

TEST(hud, pauses_for_a_suspended_window_and_warns_of_lost_devices) {
    playground play({.platform = platform_code::android});
    // Gives devices time to be noticed, then returns the title and text of the open dialog, or
    // nothing if there is none. The text is copied before the dialog is dismissed, and the window
    // is woken, so each step starts afresh.
    const auto dialog_text = [&] {
        play.run(12);
        const dialog* open = play.game.room.first<dialog>();
        std::string text = open ? open->title + open->text : "";
        play.host.screen.suspended = false;
        dismiss_dialog(play.game);
        return text;
    };
    play.host.connect_pad(0);
    play.host.extension.keyboard = true;
    // Gaining a pad and a keyboard raises no dialog; losing either one does.
    EXPECT_EQ(dialog_text(), "");
    play.host.devices.pads[0].disconnect();
    EXPECT_THAT(dialog_text(), HasSubstr("gamepad"));
    play.host.extension.keyboard = false;
    EXPECT_THAT(dialog_text(), HasSubstr("keyboard"));
    play.host.screen.suspended = true;
    EXPECT_THAT(dialog_text(), HasSubstr("Paused"));
}

TEST(tutorial, teaches_one_control_at_a_time_and_drops_the_last_after_five_seconds) {
    playground play;
    play.tap(key::space); // out of turn
    // Each advice is looked for before its key is tapped. The early Space must not have used up
    // the jump, so walking is still asked for first.
    for (const auto& [advice, answer] :
         {std::pair("Walk:", key::w), {"Jump:", key::z}, {"Turn Camera:", key::q}, {"Reset Camera:", key::f}}) {
        EXPECT_THAT(play.lines(), Contains(HasSubstr(advice)));
        play.tap(answer);
    }
    // 140 frames and then 10 more make 150, which is five seconds at 30 fps, so the hint is seen
    // shortly before and at its end.
    play.run(140);
    EXPECT_THAT(play.lines(), Contains(HasSubstr("Pause:")));
    play.run(10);
    EXPECT_THAT(play.lines(), Not(Contains(HasSubstr("Pause:"))));
}

TEST(tutorial, ends_with_a_pause) {
    playground play;
    // Pausing answers the fifth hint and ends the tutorial at once, without the five seconds.
    for (const key answer : {key::w, key::z, key::q, key::f, key::p}) play.tap(answer);
    EXPECT_EQ(play.level().tutorial.tutorial_spot[0], hint::none);
}

TEST(tutorial, follows_each_of_two_players_at_their_own_pace) {
    playground play({.players = 2});
    // The second player answers four hints and is done, while the first has done nothing and is
    // still told to walk.
    for (const pad_code button : {pad_dpad_up, pad_face2, pad_shoulder_l, pad_stick_r}) play.tap(1, button);
    EXPECT_EQ(play.level().tutorial.tutorial_spot, (std::array{hint::walk, hint::none}));
}

TEST(tutorial, speaks_of_the_block_until_it_moves) {
    playground play({.things = "pushable_block = [{ x = 440, y = 400 }]", .level = 11});
    // Five frames of walking do not yet move the block, so the advice stays; the next fifteen do.
    play.hold(key::w, 5);
    EXPECT_THAT(play.lines(), Contains("Push the block."));
    play.hold(key::w, 15);
    EXPECT_THAT(play.lines(), Not(Contains("Push the block.")));
}

TEST(tutorial, speaks_of_the_leaf_until_either_player_has_one) {
    playground play({.things = "leaf_parachute = [{ x = 400, y = 500 }]", .level = 25, .players = 2});
    EXPECT_EQ(play.level().tutorial.tutorial_spot[0], hint::catch_leaf);
    // The second player acts alone, yet the hint goes for both.
    play.tap(1, pad_face1);
    EXPECT_EQ(play.level().tutorial.tutorial_spot, (std::array{hint::none, hint::none}));
}

} // namespace
} // namespace fobby
