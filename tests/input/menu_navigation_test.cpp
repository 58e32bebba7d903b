/*
 * Drives the menus with keys and pad buttons through menu_player, and tells where a press led by
 * the current room, the title of the dialog, the focused label or whether the host still runs.
 * Each case starts with a new player, so no room or dialog carries over.
 */
#include "menus/menu_player.h"

namespace fobby {

TEST(menu_navigation, only_android_has_system_keys) {
    for (const platform_code code : {platform_code::android, platform_code::linux_desktop}) {
        const bool android = code == platform_code::android;
        menu_player play({.platform = {.code = code}});
        play.enter_level(1);
        // A dialog still open here would lend its own title to the check below, which expects the
        // pause dialog or none.
        dismiss_dialog(play.game);
        play.keys({key::system_menu});
        EXPECT_EQ(play.dialog_title(), android ? "Paused" : "");

        play.enter(room_id::about);
        play.keys({key::system_back});
        EXPECT_EQ(play.game.current_room, android ? room_id::title_screen : room_id::about);
        // Off Android the player is still in about, so the title is entered outright to let both
        // platforms take the last step from the same room.
        play.enter(room_id::title_screen);
        play.keys({key::system_back});
        EXPECT_EQ(play.host.is_running(), !android);
    }
}

TEST(menu_navigation, escape_and_backspace_go_back_and_leave_the_game_from_the_title) {
    for (const key back : {key::escape, key::backspace}) {
        SCOPED_TRACE(static_cast<int>(back));
        menu_player play;
        play.enter(room_id::about);
        play.keys({back});
        EXPECT_EQ(play.game.current_room, room_id::title_screen);
        play.keys({back});
        EXPECT_FALSE(play.host.is_running());
    }
}

TEST(menu_navigation, start_presses_a_screens_button_but_never_a_dialogs) {
    menu_player play;
    play.host.connect_pad(0);
    play.enter(room_id::title_screen);
    play.tap(0, pad_start);
    play.rest();
    EXPECT_EQ(play.game.current_room, room_id::profile_select);

    display_text_dialog(play.game, "Notice", "");
    play.rest();
    play.tap(0, pad_start);
    EXPECT_EQ(play.dialog_title(), "Notice");
    // Select closes the dialog that start left open, which shows that the pad does reach it.
    play.tap(0, pad_select);
    EXPECT_EQ(play.dialog_title(), "");
}

TEST(menu_navigation, tab_goes_on_and_shift_tab_goes_back) {
    menu_player play;
    play.enter(room_id::title_screen);
    play.keys({key::tab});
    EXPECT_EQ(play.focus(), "About & Credits");
    play.press(key::right_shift);
    play.keys({key::tab, key::tab});
    EXPECT_EQ(play.focus(), "Quit Game");
}

} // namespace fobby
