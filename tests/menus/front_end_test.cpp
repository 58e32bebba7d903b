/*
 * Plays through the menus around the levels with scripted keys, clicks and touches, then checks
 * what a player would see against what the save store holds. Tests that need existing saves or
 * statistics write them first and enter the screen afterwards. Failures are produced by switching
 * the host's memory to refuse reads or writes. A restart is played by handing the files of one
 * player to a second one.
 */
#include "menus/menu_player.h"
#include "menus/menu_text_edit.h"

namespace fobby {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Opening, writing and closing stay together, so the name is in the store before a test enters the
// screen that shows it.
void name_save(menu_player& play, int slot, std::string_view name) {
    savefile save = play.game.save_io.open_savefile(slot);
    save.write_text("Settings", "Name", name);
    play.game.save_io.close_savefile(save);
}

/// The labels of a group of stats and then their figures, as drawn under its heading.
std::vector<std::string> group_under(const std::vector<std::string>& lines, std::string_view heading) {
    // Six labels followed by their six figures.
    constexpr std::ptrdiff_t group_lines = 12;
    const auto at = std::ranges::find(lines, heading);
    // A heading that is missing gives a distance of 0, and one too near the end gives 12 or less.
    // Both return an empty list, so the matcher fails instead of the range running past the end.
    if (std::distance(at, lines.end()) <= group_lines) return {};
    return {at + 1, at + 1 + group_lines};
}

} // namespace

TEST(front_end, a_new_player_gets_from_the_first_start_into_level_one_by_keys) {
    menu_player play;
    play.run(300);
    ASSERT_EQ(play.dialog_title(), "Language/Idioma");
    // Right moves from English to Spanish before the answer is given, which is why the captions
    // below are Spanish.
    play.keys({key::right, key::enter});
    EXPECT_EQ(play.game.current_room, room_id::company_logo) << "the answer does not also skip the logo";
    // Space, A, space, 1 and space are typed, yet "A 1" is stored further down: the outer spaces
    // are dropped and the inner one stays.
    play.keys({key::enter, key::enter, key::enter, key::space, key::a, key::space, key::digit_1, key::space});
    play.keys({key::up, key::right, key::enter});
    EXPECT_EQ(play.focus(), "Empezar el nivel uno");
    play.keys({key::enter, key::enter});

    EXPECT_EQ(play.game.current_room, room_id::level_1_1);
    EXPECT_FALSE(play.game.pause_state.pause);
    EXPECT_EQ(play.game.save_io.open_savefile(1).text("Settings", "Name"), "A 1");
    EXPECT_EQ(play.game.save_io.open_savefile(temp_slot).number("Main", "Last_Used_Save", 0), 1);

    // The second player gets the first one's files through the set-up callback. After the same 300
    // frames it stands on the title with "Empezar" focused, so the language was remembered and is
    // not asked for again.
    menu_player again({}, [&](scripted_host& host) { host.memory.files = play.host.memory.files; });
    again.run(300);
    EXPECT_EQ(again.focus(), "Empezar");
}

TEST(front_end, switching_the_language_keeps_the_focus_and_escape_quits_from_the_title) {
    menu_player play;
    play.enter(room_id::title_screen);
    play.keys({key::down, key::down, key::enter});
    EXPECT_EQ(play.focus(), "Idioma/Language: Español");
    // Changing the language must not leave a button to return to, since no later step back would
    // take it off again.
    EXPECT_TRUE(play.game.menu_memory.last_button_index.empty());
    play.keys({key::escape});
    EXPECT_FALSE(play.host.is_running());
}

TEST(front_end, the_logo_quits_on_escape_but_not_when_the_window_lets_go_of_it) {
    menu_player play;
    play.enter(room_id::company_logo);
    // The key is held here, not tapped. It comes up through release_all while the window is
    // suspended, and that must not count as the player letting go of it.
    play.press(key::escape);
    play.run();
    play.host.devices.release_all();
    play.host.screen.suspended = true;
    play.run(3);
    EXPECT_TRUE(play.host.is_running());
    play.host.screen.suspended = false;
    play.keys({key::escape});
    EXPECT_FALSE(play.host.is_running());
}

TEST(front_end, save_tiles_tell_names_apart_and_the_back_input_passes_them_by) {
    menu_player play;
    // Two saves share the caption of the screen's own Back button, to show that the second is
    // drawn as "Back 2" and that the back input does not choose a save.
    name_save(play, 1, "Back");
    name_save(play, 2, "Back");
    // Thirteen characters are one more than can be typed, and the tile shows "HACKERMAN" in place
    // of such a name.
    name_save(play, 3, "THIRTEEN LONG");
    name_save(play, 4, "");
    play.finish_levels(4, true);
    // Levels are counted from 0 in the pictures, so level_1_3 has picture 2.
    play.game.save_io.savefile_write_number(3, "Main", "RecentLevel", static_cast<int>(room_id::level_1_3));
    play.enter(room_id::profile_select, temp_slot);
    // Four of 40 levels with both their challenges are 10% in three parts, and the models are 0%.
    // The mean of the four parts is 7.5%.
    EXPECT_THAT(play.lines(), IsSupersetOf({"Back 2", "Save File: 4", "HACKERMAN", "SP: 7.5%   MP: 0%"}));
    EXPECT_EQ(play.find("HACKERMAN")->image, level_picture(2)) << "the level played last";
    play.keys({key::escape});
    EXPECT_EQ(play.game.current_room, room_id::title_screen);

    name_save(play, 3, "TWELVE CHARS");
    play.enter(room_id::profile_select, temp_slot);
    EXPECT_THAT(play.lines(), Contains("TWELVE CHARS")) << "the longest name that can be typed";
}

TEST(front_end, deleting_asks_first_and_returns_to_the_emptied_tile) {
    menu_player play;
    name_save(play, 2, "ANN");
    play.enter(room_id::profile_select, temp_slot);
    play.keys({key::right, key::enter, key::up, key::up, key::enter});
    EXPECT_EQ(play.dialog_title(), "Delete");
    play.keys({key::escape});
    EXPECT_EQ(play.focus(), "Delete");
    EXPECT_TRUE(play.game.save_io.exists(2));

    // The first enter opens the question again from the Delete button, and the second accepts it.
    play.keys({key::enter, key::enter});
    EXPECT_FALSE(play.game.save_io.exists(2));
    EXPECT_EQ(play.focus(), "Start New Save File");
    // Other empty slots have the same caption, so the index is what proves that the focus is on
    // the tile just emptied.
    EXPECT_EQ(focused_button(play.game)->index, 2);
}

TEST(front_end, stats_count_each_mode) {
    menu_player play;
    savefile save = play.game.save_io.open_savefile(1);
    // Of two players' three levels, the first wins both challenges and the second the time alone.
    for (const auto& [level, jumps, seconds] : {std::tuple{0, 0, 1}, {1, 999, 1}, {2, 999, 999}}) {
        record_finish(save, 2, level, jumps, seconds);
    }
    record_model_found(save, 2, model_id::daisy);
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, drawn as 01:02:03.
    save.write_number(mode_section("PlayTime", 2), "Total", 3723);
    play.game.save_io.close_savefile(save);
    play.enter(room_id::stats);

    const std::vector<std::string> lines = play.lines();
    // The progress is the mean of four shares: 7.5, 2.5, 5 and 3.125% make 4.53%, which is drawn
    // as 4.6% because tenths are rounded up.
    EXPECT_THAT(group_under(lines, "Multiplayer"),
                ElementsAre("Total Play Time:", "Levels:", "Least Jump Challenges:", "Level Time Challenges:",
                            "Models Collected:", "Game Progress:", "01:02:03", "3/40", "1/40", "2/40", "1/32", "4.6%"));
    // All records above were made for two players, so the single player's group has to stay at
    // zero.
    EXPECT_THAT(group_under(lines, "Singleplayer"), IsSupersetOf({"00:00:00", "0/40", "0/32", "0%"}));
}

TEST(front_end, the_first_failed_save_is_told_on_the_next_menu_and_closing_that_does_not_quit) {
    menu_player play;
    play.host.memory.writes_fail = true;
    play.enter(room_id::title_screen);
    play.run(10);
    EXPECT_EQ(play.dialog_title(), "Unable to Save");
    // Without a dialog, escape on the title quits the game. Here the dialog has to use up the key.
    play.keys({key::escape});
    EXPECT_TRUE(play.host.is_running());
    EXPECT_EQ(play.focus(), "Start");
}

TEST(name_entry, holds_twelve_characters_and_backspace_only_deletes) {
    menu_player play({.platform = {.code = platform_code::android}});
    play.enter(room_id::profile_select, temp_slot);
    // The click goes to the last button with this caption, which is the tile of slot 4. That is
    // why slot 4 is checked at the end.
    play.click_on("Start New Save File");
    play.keys({key::backspace, key::digit_1, key::z});
    // "1Z" leaves room for ten of the thirteen, so three are refused. With the backspace on the
    // empty name that makes four refusals. One more backspace then leaves eleven characters, and
    // the 9 fills the twelfth place.
    for (int count = 0; count < 13; ++count) play.click_on("Ñ");
    play.keys({key::backspace, key::keypad_9});
    EXPECT_THAT(play.lines(), Contains("1ZÑÑÑÑÑÑÑÑÑ9"));
    EXPECT_EQ(play.host.speaker.times_started(sound_path(sound::snd_key_fail)), 4) << "each key refused is heard";

    play.keys({key::escape});
    EXPECT_EQ(play.game.current_room, room_id::profile_select);
    EXPECT_FALSE(play.game.input_state.editing_text);
    EXPECT_FALSE(play.game.save_io.exists(4));
}

TEST(name_entry, on_android_both_one_keys_pressed_together_type_one_1) {
    menu_player play({.platform = {.code = platform_code::android}});
    play.enter(room_id::profile_select, temp_slot);
    play.click_on("Start New Save File");
    // Both keys go down before the next frame runs, so the game sees them as one press. Releasing
    // them together must not add a character either.
    play.host.devices.report_key(key::keypad_1, true);
    play.host.devices.report_key(key::digit_1, true);
    play.run(5);
    for (const key one : {key::keypad_1, key::digit_1}) play.host.devices.report_key(one, false);
    play.run();
    EXPECT_EQ(play.game.room.first<menu_text_edit>()->text, "1");
}

TEST(name_entry, a_save_that_cannot_be_written_is_told_every_time_and_not_selected) {
    // A file that cannot be read back is not written over, though it could be made.
    for (bool memory_store::*failing : {&memory_store::writes_fail, &memory_store::reads_fail}) {
        menu_player play;
        play.enter(room_id::profile_select, temp_slot);
        play.keys({key::enter});
        // The failure is switched on after the name screen has opened, so that it is met by Finish
        // and not on the way there.
        play.host.memory.*failing = true;
        // The second attempt shows that the message is not given just once, and that closing it
        // leaves the screen usable.
        for (int attempt = 0; attempt < 2; ++attempt) {
            play.click_on("Finish");
            EXPECT_EQ(play.dialog_title(), "Unable to Save");
            play.click_on("OK");
            EXPECT_EQ(play.dialog_title(), "");
        }
        EXPECT_EQ(play.game.current_room, room_id::name_save_file);
        EXPECT_EQ(play.game.party.user, 0);
        EXPECT_FALSE(play.game.save_io.exists(1)) << "the slot is left empty";
    }
}

TEST(name_entry, a_save_that_cannot_be_renamed_stays_as_it_was) {
    menu_player play;
    name_save(play, 1, "ANN");
    play.enter(room_id::settings_game);
    play.click_on("Rename Save File");
    play.host.memory.reads_fail = true;
    play.click_on("Finish");
    EXPECT_EQ(play.dialog_title(), "Unable to Save");
    // Reading has to work again before the stored name can be checked.
    play.host.memory.reads_fail = false;
    EXPECT_EQ(play.game.save_io.open_savefile(1).text("Settings", "Name"), "ANN");
}

} // namespace fobby
