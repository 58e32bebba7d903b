/*
 * Imports and exports save 2 through a scripted file picker on Android. The outcome of the picker
 * is set before the button is pressed, and the answer arrives some frames later, either as a word
 * for what happened or as the file's contents. Tests then compare the stored file, the preferences
 * in use and the focus with what they were before.
 */
#include "core/base64.h"
#include "menus/menu_player.h"
#include "menus/save_transfer.h"

namespace fobby {
namespace {

class save_backup : public testing::Test {
protected:
    save_backup() {
        play.enter(room_id::settings_game, selected);
        // Moves the focus to Export Save File, where the tests start.
        play.keys({key::down});
    }

    // Builds the contents of a backup: the marker that identifies a save, a name, music at 20 and
    // one finished level, encoded as base64. Its 999 jumps and seconds finish the level without
    // winning a challenge.
    static std::string backup_called(std::string_view name) {
        ini_document save;
        save.write_number("Main", marker_key, 1);
        save.write_text("Settings", "Name", name);
        save.write_number("Settings", "Music", 20);
        record_finish(save, 1, 0, 999, 999);
        return base64_encode(save.to_text());
    }

    void pick_file(std::string picker_outcome) {
        play.host.extension.picker_outcome = std::move(picker_outcome);
        // Focus may start on another button, so this steps down to the import, and gives up after
        // 40 steps.
        for (int pushes = 0; play.focus() != "Import Save File"; ++pushes) {
            ASSERT_LT(pushes, 40);
            play.keys({key::down});
        }
        press_and_wait();
    }

    void press_and_wait() {
        play.keys({key::enter});
        // The picker's answer is not there in the frame of the key press, so some frames have to
        // pass before waiting for the dialog.
        play.run(3);
        play.rest();
    }

    std::string stored() { return play.host.memory.files.at(save_file_name(selected)); }

    static constexpr int selected = 2; // the first would hide a transfer that went to the wrong save

    menu_player play{scripted_setup{.platform = {.code = platform_code::android}}};
};

} // namespace

TEST_F(save_backup, an_import_replaces_the_save_once_confirmed) {
    const std::string before = stored();
    pick_file(backup_called("ANN"));
    ASSERT_EQ(play.dialog_title(), "Import Save File");
    // One level of 40 is 2.5%, a quarter of that is 0.625%, and rounding up to a tenth gives 0.7%.
    EXPECT_THAT(play.game.room.first<dialog>()->text, testing::HasSubstr("0.7% of singleplayer and 0% of"));
    play.keys({key::escape});
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(play.focus(), "Import Save File");

    // The picker still holds the same outcome, so the declined import is offered again and can now
    // be accepted.
    press_and_wait();
    play.keys({key::enter});
    EXPECT_THAT(play.lines(), testing::Contains("Save File: ANN"));
    EXPECT_EQ(play.game.preferences.music_vol, 0.2);
    EXPECT_EQ(play.game.progress.completed_levels_total, 1);
    EXPECT_EQ(play.focus(), "Export Save File");
}

TEST_F(save_backup, an_export_is_the_save_under_a_name_that_leads_to_no_other_folder) {
    // The slash, the backslash and the tab each become an underscore, while the dots, the letter Ñ
    // and both percent signs stay. Without a separator the two dots lead nowhere.
    pick_file(backup_called("../Ñ\\%%\tb"));
    play.keys({key::enter});
    press_and_wait();
    const std::string name = "Fobby Glade Save File .._Ñ_%%_b Backup (SP 0.7% MP 0%)";
    EXPECT_THAT(play.host.extension.exported, testing::ElementsAre(testing::Pair(name, stored())));
    EXPECT_EQ(play.dialog_title(), "") << "the file of the last import is not offered again";
    EXPECT_EQ(play.focus(), "Export Save File");
}

TEST_F(save_backup, a_save_that_cannot_be_read_is_not_exported) {
    play.host.memory.reads_fail = true;
    press_and_wait();
    EXPECT_EQ(play.dialog_title(), "Unable to Load File");
    EXPECT_TRUE(play.host.extension.exported.empty());
}

TEST_F(save_backup, nothing_but_a_save_of_this_game_is_imported) {
    const std::pair<std::string, std::string> outcomes[] = {
        {"empty", ""},
        {"canceled", ""},
        {"error", "Unable to Load File"},
        {"noSAF", "Not Supported"},
        {"a shopping list", "Invalid File"},
        {base64_encode("[Main]\n" + std::string(marker_key) + "=0"), "Invalid File"},
    };
    const std::string before = stored();
    for (const auto& [picker_outcome, title] : outcomes) {
        pick_file(picker_outcome);
        EXPECT_EQ(play.dialog_title(), title) << picker_outcome;
        // An empty or cancelled pick opens no dialog, and an enter here would press the import
        // button again.
        if (!title.empty()) play.keys({key::enter});
        EXPECT_EQ(play.focus(), "Import Save File");
        EXPECT_EQ(stored(), before);
    }
}

TEST_F(save_backup, an_answer_that_comes_while_the_game_is_paused_waits_for_it) {
    play.host.extension.picker_outcome = "error";
    play.game.room.first<save_transfer>()->request_import();
    // Paused right after the request, before any frame could take in the answer. It has to be kept
    // through ten frames and shown in the first one after the pause.
    play.game.pause_state.pause = true;
    play.run(10);
    EXPECT_EQ(play.dialog_title(), "");
    play.game.pause_state.pause = false;
    play.run();
    EXPECT_EQ(play.dialog_title(), "Unable to Load File");
}

TEST_F(save_backup, an_import_that_cannot_be_written_says_so_every_time) {
    const std::string before = stored();
    play.host.memory.writes_fail = true;
    for (int attempt = 0; attempt < 2; ++attempt) {
        pick_file(backup_called("ANN"));
        play.keys({key::enter});
        ASSERT_EQ(play.dialog_title(), "Unable to Save");
        play.keys({key::enter});
    }
    EXPECT_EQ(stored(), before);
    // The backup carries 20 for music, so 0.5 shows that a failed import does not change the
    // settings in use either.
    EXPECT_EQ(play.game.preferences.music_vol, 0.5);
}

} // namespace fobby
