/*
 * Runs the game on a scripted host and checks what happens around its rooms: settings taken from
 * the last used save, changes of fullscreen, fades from room to room, a touch screen that comes
 * and goes, and the end of key navigation. Saved files are put into the host's memory before the
 * game starts, because the settings are read at the start. Lengths of time are counted in frames
 * run.
 */
#include "core/base64.h"
#include "core/room_change.h"
#include "core/settings.h"
#include "menus/menu_player.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

/// A machine whose last used save, slot 4, holds these settings.
std::function<void(scripted_host&)> last_used(const std::string& settings) {
    // The number stored is 7, yet the tests below find these settings in slot 4.
    return [settings](scripted_host& host) {
        host.memory.files["Fobby_Glade_Temp"] = base64_encode("[Main]\nLang=0\nLast_Used_Save=7\n");
        host.memory.files["Fobby_Glade_Save_4"] = base64_encode("[Settings]\n" + settings);
    };
}

// Gives 0 if done() holds already, and stops at 100, so that a condition that never comes fails
// the comparison instead of hanging the test.
int frames_until(scripted_game& play, const std::function<bool()>& done) {
    int frames = 0;
    for (; !done() && frames < 100; ++frames) play.run();
    return frames;
}

} // namespace

TEST(game_controller, starts_with_the_last_used_settings_clamped_but_selects_no_save) {
    scripted_game play(
        {}, last_used("Music=-5\nBrightness=12\nMaxFPS=45\nCamSpeed=3\nInvertCam=0\nFOV=500\nFullscreen=0\n"));
    const preferences& settings = play.game.preferences;
    EXPECT_EQ(play.game.party.user, 0);
    EXPECT_EQ(settings.music_vol, 0);
    // The digits are brightness, saturation and contrast: 12 is cut to 9, and the two that are not
    // stored stand at 5.
    EXPECT_EQ(settings.picture_code(), 955);
    EXPECT_EQ(settings.max_fps, 60);
    EXPECT_EQ(settings.cam_turn(0), 1.5);
    EXPECT_EQ(settings.cam_auto_speed[0], 0.7);
    // The field keeps the 500 as it was stored; the limit of 179 shows only in the angle that is
    // asked for.
    EXPECT_EQ(settings.fov, 500);
    EXPECT_EQ(settings.view_angle(), 179);

    EXPECT_TRUE(play.host.screen.fullscreen) << "on Linux the window's mode waits a frame";
    play.run();
    EXPECT_FALSE(play.host.screen.fullscreen);
    EXPECT_TRUE(play.game.save_io.open_savefile(4).flag("Main", marker_key));
}

TEST(game_controller, a_last_used_save_that_has_gone_is_not_made_again) {
    scripted_game play({}, [](scripted_host& host) {
        host.memory.files["Fobby_Glade_Temp"] = base64_encode("[Main]\nLang=0\nLast_Used_Save=3\n");
    });
    play.run();
    EXPECT_FALSE(play.game.save_io.exists(3));
    EXPECT_EQ(play.game.preferences.cam_auto_speed[0], 1) << "the defaults of a first start";
}

TEST(game_controller, the_picture_settings_reach_the_frame_only_where_there_are_shaders) {
    // Brightness 9, saturation 0 and contrast 3 make 903. Without shaders the stored values must
    // not reach the frame.
    for (const auto& [shaders, code] : {std::pair(true, 903), {false, neutral_picture_code}}) {
        scripted_game play({.platform = {.supports_shaders = shaders}},
                           last_used("Brightness=9\nSaturation=0\nContrast=3\n"));
        play.draw();
        EXPECT_EQ(play.host.blind.frame.picture_code, code);
    }
}

TEST(game_controller, leaving_fullscreen_from_outside_is_saved_once_no_dialog_is_open) {
    scripted_game play;
    // The default is true, so the false at the end can come only from a value that was written.
    const auto stored = [&] { return play.game.save_io.open_savefile(2).flag("Settings", "Fullscreen", true); };
    play.enter(room_id::stats, 2);
    display_text_dialog(play.game, "", "");
    play.host.screen.fullscreen = false;
    play.run(5);
    EXPECT_TRUE(stored());
    dismiss_dialog(play.game);
    play.run();
    EXPECT_FALSE(stored());
    EXPECT_EQ(play.game.save_io.open_savefile(temp_slot).number("Main", "Last_Used_Save", 0), 2);
}

TEST(game_controller, a_room_change_fades_holds_and_brings_the_announced_look_the_cap_and_the_progress) {
    scripted_game play({.fps = 30}, last_used("MaxFPS=30\n"));
    game& game = play.game;
    play.enter(room_id::about, 4);
    game.save_io.savefile_write_number(4, "Levels1", "0", 1);
    game.level_look.announce(look::winter_night);
    change_room(game, room_id::main_menu);
    // This second request replaces the first one before the switch, so the game arrives in stats
    // and not in the main menu.
    change_room(game, room_id::stats);

    // At 30 frames a second the fade out takes 4 frames and the black 3; the fade in takes 4 more.
    EXPECT_EQ(frames_until(play, [&] { return game.current_room == room_id::stats; }), 4 + 3);
    EXPECT_EQ(frames_until(play, [&] { return !game.pause_state.pause; }), 4);
    EXPECT_EQ(game.level_look.current(), look::winter_night);
    EXPECT_EQ(game.progress.completed_levels_total, 1);
    EXPECT_EQ(play.host.frame_cap, 30);
}

TEST(game_controller, a_room_change_asked_for_in_the_black_switches_on_time_and_once) {
    scripted_game play({.fps = 30}, last_used("MaxFPS=30\n"));
    game& game = play.game;
    play.enter(room_id::about, 4);
    change_room(game, room_id::main_menu);
    // These are 4 frames of fade and 1 of black. With the 2 counted below they make 7, the same as
    // for a change that is not followed by another.
    play.run(5);
    change_room(game, room_id::stats);

    EXPECT_EQ(frames_until(play, [&] { return game.current_room == room_id::stats; }), 2);
    // Taken at the switch and tested again at the end: if the second hold built the room anew,
    // this button would be gone.
    const handle<button> built = *game.room.first<button>();
    EXPECT_EQ(frames_until(play, [&] { return !game.pause_state.pause; }),
              8); // the rest of the fade, another hold, the fade in
    EXPECT_TRUE(built);
}

TEST(game_controller, a_screen_follows_the_touch_screen_even_if_that_comes_as_it_fades_in) {
    for (const auto& [screen, touch_only] :
         {std::pair{room_id::settings_controls, "Customize Touch"}, {room_id::view_controls, "Touchscreen"}}) {
        menu_player play({.platform = {.code = platform_code::android}});
        const auto shown = [&play, text = touch_only] { return std::ranges::count(play.lines(), text) > 0; };
        play.enter(screen);
        ASSERT_TRUE(shown()) << touch_only;

        play.host.extension.touch_screen = false;
        ASSERT_TRUE(play.run_until([&] { return !shown(); })) << touch_only;
        // Nothing is awaited after the caption has gone, so the touch screen returns while the
        // rebuilt screen may still be fading in.
        play.host.extension.touch_screen = true;
        EXPECT_TRUE(play.run_until(shown)) << touch_only;
    }
}

TEST(game_controller, a_screen_built_again_for_the_touch_screen_keeps_the_way_back) {
    menu_player play({.platform = {.code = platform_code::android}});
    play.enter(room_id::main_menu);
    for (const char* caption : {"Settings", "Controls", "View Controls", "Back"}) play.click_on(caption);
    play.keys({key::up, key::up, key::up}); // the focus shows, then goes past Back to the last setting
    const std::string focused = play.focus();
    ASSERT_EQ(play.game.current_room, room_id::settings_controls);
    ASSERT_TRUE(focused.starts_with("Invert Camera Control")) << focused;

    // The first pass takes the touch screen away and the second brings it back, so the screen is
    // rebuilt in both directions.
    for (int change = 0; change < 2; ++change) {
        const bool could_customize = play.find("Customize Touch#Controls") != nullptr;
        play.host.extension.touch_screen = !play.host.extension.touch_screen;
        ASSERT_TRUE(
            play.run_until([&] { return (play.find("Customize Touch#Controls") != nullptr) != could_customize; }));
        play.rest();
        EXPECT_EQ(play.focus(), focused);
    }
    // The way back has outlived both rebuilds: one escape ends with Controls in focus, the next
    // with Settings.
    play.keys({key::escape});
    EXPECT_EQ(play.focus(), "Controls");
    play.keys({key::escape});
    EXPECT_EQ(play.focus(), "Settings");
}

TEST(game_controller, the_first_two_pointer_moves_in_a_room_do_not_end_key_navigation) {
    scripted_game play;
    play.enter(room_id::about);
    // Key navigation is checked before each move: it outlives those to 10 and 20, and the one to
    // 30 ends it.
    for (const double x : {10, 20, 30}) {
        EXPECT_TRUE(play.game.input_state.key_nav);
        play.point({x, 10}, false);
        play.run();
    }
    EXPECT_FALSE(play.game.input_state.key_nav);
}

} // namespace fobby
