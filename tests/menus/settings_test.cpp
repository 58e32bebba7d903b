/*
 * Changes settings through their buttons and checks the effect in the running game, in the save
 * file and after a restart. Helpers step the focus to a caption and press one key, or drag the
 * jump control of the touch layout across the screen. Since captions contain the current value,
 * finding a button also checks the value it starts from. Other tests limit the platform or resize
 * the window and look at what the screens then offer, and the last ones edit the touch layout.
 */
#include "menus/menu_image.h"
#include "menus/menu_player.h"

namespace fobby {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

const scripted_setup on_android{.platform = {.code = platform_code::android}};

// Gives the buttons alone, in the order the room holds them, whereas lines() also contains titles
// and other text.
std::vector<std::string> captions(const menu_player& play) {
    std::vector<std::string> all;
    for (const button& each : play.game.room.all<button>()) all.push_back(each.text);
    return all;
}

/// Until then a save's window mode is held back.
void leave_the_logo(menu_player& play) {
    play.enter(room_id::title_screen, temp_slot);
}

// The caption includes the value before the change, so a wrong starting value fails here. The
// focus goes down one button at a time, at most 40 times.
void step_setting(menu_player& play, std::string_view caption, key arrow) {
    ASSERT_TRUE(play.find(caption)) << caption;
    for (int pushes = 0; play.focus() != caption; ++pushes) {
        ASSERT_LT(pushes, 40) << caption;
        play.keys({key::down});
    }
    play.keys({arrow});
}

// Puts a finger on the jump control at 85% of the width and drags it to 15%. That is 70% to the
// left, which takes its place from 75 to 5. Two frames at each point let the press be seen before
// the movement. With let_go false the finger stays down.
void drag_jump_control(menu_player& play, bool let_go = true) {
    const vec2 screen = play.game.display_metrics.size();
    for (const vec2 place : {vec2(0.85, 0.85), vec2(0.15, 0.85)}) {
        play.point(screen * place, true);
        play.run(2);
    }
    play.point(screen * vec2(0.15, 0.85), !let_go);
    play.run(2);
}

double jump_control_x(const menu_player& play) {
    return play.game.preferences.touch_layout[action::jump].xp;
}

} // namespace

TEST(settings, every_one_takes_effect_and_survives_a_restart) {
    struct change {
        room_id screen;
        key pressed;
        std::string_view before;
        std::string_view after;
    };
    using enum room_id;
    // Each entry is the screen, the key and the caption before and after it. The same list serves
    // the restarted game, where just the last caption is looked for.
    const change changes[] = {
        {settings_audio, key::right, "Ambience Volume: 50%", "Ambience Volume: 60%"},
        {settings_audio, key::left, "Effects Volume: 50%", "Effects Volume: 40%"},
        {settings_display, key::enter, "Brightness: 0", "Brightness: 1"},
        {settings_display, key::left, "Contrast: 0", "Contrast: -1"},
        {settings_display, key::right, "Saturation: 0", "Saturation: 1"},
        {settings_display, key::enter, "Fullscreen: Enabled", "Fullscreen: Disabled"},
        {settings_display, key::enter, "Display Frame Rate: Off", "Display Frame Rate: On"},
        {settings_display, key::right, "Field of View: Medium", "Field of View: Big"},
        {settings_controls, key::enter, "Mouse Camera Control: On", "Mouse Camera Control: Off"},
        {settings_controls, key::right, "Manual Camera Turn Speed: 100%", "Manual Camera Turn Speed: 110%"},
        {settings_controls, key::left, "Auto Camera Turn Speed: 70%", "Auto Camera Turn Speed: 60%"},
        {settings_controls, key::enter, "Invert Camera Control: Off", "Invert Camera Control: On"},
        {settings_display, key::enter, "Max Frame Rate: 60", "Max Frame Rate: 30"},
    };
    // Used for both players, so what holds right after the changes must also hold when they are
    // loaded from the files.
    const auto expect_in_force = [](menu_player& play) {
        const preferences& now = play.game.preferences;
        EXPECT_THAT(play.lines(), Contains("60")) << "the frame rate counter";
        EXPECT_EQ(play.host.blind.frame.picture_code, 664);
        EXPECT_FALSE(play.host.screen.fullscreen);
        EXPECT_EQ(play.host.frame_cap, 30);
        EXPECT_EQ(std::tuple(now.music_vol, now.effects_vol, now.view_angle()), std::tuple(0.6, 0.4, 48.5));
        // The turn speed of 110% and the inverted control are one number: -1.1.
        EXPECT_EQ(std::tuple(now.cam_mouse, now.cam_turn(0), now.cam_auto_speed[0]), std::tuple(false, -1.1, 0.6));
    };

    menu_player play;
    leave_the_logo(play);
    for (const change& each : changes) {
        play.enter(each.screen);
        step_setting(play, each.before, each.pressed);
        EXPECT_EQ(play.focus(), each.after);
    }
    expect_in_force(play);
    EXPECT_EQ(play.host.speaker.times_started(sound_path(sound::snd_ceiling_hit)), 1);
    EXPECT_TRUE(play.game.menu_memory.last_button_index.empty());

    // Starts a new game on the same files, so anything kept in memory alone would be back at its
    // default.
    menu_player again({}, [&](scripted_host& host) { host.memory.files = play.host.memory.files; });
    leave_the_logo(again);
    for (const change& each : changes) {
        again.enter(each.screen);
        EXPECT_TRUE(again.find(each.after)) << each.after;
    }
    expect_in_force(again);
}

TEST(settings, go_round_through_every_step_and_both_ends) {
    menu_player play;
    play.enter(room_id::settings_controls);
    int percent = 70;
    // Adding 100 modulo 110 is a step of 10 down: 70 gives 60, and 0 gives 100. Eleven presses
    // pass all values from 0 to 100 and end at 70 again, where the way up starts.
    for (const auto& [arrow, step] : {std::pair{key::left, 100}, {key::right, 10}}) {
        for (int presses = 0; presses < 11; ++presses, percent = (percent + step) % 110) {
            step_setting(play, "Auto Camera Turn Speed: " + std::to_string(percent) + "%", arrow);
        }
    }

    // 95 lies between the steps. One step more would pass 100, so the value goes round to 0 and
    // does not stop at the end.
    play.game.save_io.savefile_write_number(1, "Settings", "Music", 95);
    play.enter(room_id::settings_audio);
    step_setting(play, "Ambience Volume: 95%", key::right);
    EXPECT_EQ(play.focus(), "Ambience Volume: 0%");

    play.enter(room_id::settings_display);
    const std::pair<std::string, picture> views[] = {{"Big", picture::fov_high},
                                                     {"Bigest", picture::fov_highest},
                                                     {"Smallest", picture::fov_lowest},
                                                     {"Small", picture::fov_low},
                                                     {"Medium", picture::fov_medium}};
    std::string shown = "Medium";
    for (const auto& [view, preview] : views) {
        // Hands over the caption shown so far and stores the one expected next, so each step
        // starts from the result of the last.
        step_setting(play, "Field of View: " + std::exchange(shown, view), key::right);
        EXPECT_EQ(play.focus(), "Field of View: " + view);
        EXPECT_EQ(play.game.room.first<menu_image>()->image, preview) << view;
    }
    for (const char* rate : {"60", "30"}) step_setting(play, std::string("Max Frame Rate: ") + rate, key::enter);
    EXPECT_EQ(play.focus(), "Max Frame Rate: 60");
}

TEST(settings, captions_follow_the_window) {
    menu_player play;
    play.enter(room_id::settings_display);
    step_setting(play, "Field of View: Medium", key::left);
    EXPECT_THAT(play.lines(), Contains("H: 68 V: 41.5"));

    play.host.screen.fullscreen = false;
    // The window changes from outside while the screen is open, and the captions must follow
    // without entering it again. The vertical angle stays 41.5; in a 4:3 window tan(20.75°) · 4/3
    // gives 53.6 degrees across, drawn as 54.
    play.host.screen.pixels = {1024, 768};
    play.run(2);
    EXPECT_THAT(play.lines(), testing::IsSupersetOf({"Fullscreen: Disabled", "H: 54 V: 41.5"}));

    play.game.texts.is_spanish = 1;
    play.enter(room_id::settings_display);
    // Spanish writes the decimal with a comma.
    EXPECT_THAT(play.lines(), Contains("H: 54 V: 41,5"));
}

TEST(settings, offer_only_what_the_machine_can_do) {
    menu_player play({.platform = {.code = platform_code::ios, .supports_shaders = false, .supports_pads = false}});
    play.enter(room_id::settings_display);
    // The list is compared as a whole, so a brightness, contrast or saturation button without
    // shaders, or a fullscreen button on this platform, would fail it.
    EXPECT_THAT(captions(play),
                ElementsAre("Max Frame Rate: 30", "Display Frame Rate: Off", "Field of View: Medium", "Back"));
    EXPECT_EQ(play.find("Max Frame Rate: 30")->box.y1, 252);
    play.enter(room_id::settings_game);
    EXPECT_THAT(play.lines(), ElementsAre("Save File: 1", "Game Settings", "Rename Save File", "Back"));
    play.enter(room_id::settings_controls);
    EXPECT_THAT(captions(play), Contains("Customize Touch#Controls"));
    EXPECT_THAT(captions(play), Not(Contains(testing::StartsWith("Mouse"))));
    play.click_on("View Controls");
    EXPECT_THAT(play.lines(), Contains("Touchscreen"));
    // Neither the pad nor the keyboard may be explained where they are not offered.
    EXPECT_THAT(play.lines(), Not(Contains(testing::AnyOf("Gamepad", "Keyboard (Mouse Optional)"))));

    menu_player desktop;
    desktop.enter(room_id::settings_game, 2);
    EXPECT_THAT(desktop.lines(), Contains("Save File Location: /saves/Fobby_Glade_Save_2"));
}

TEST(settings, reset_asks_first_and_spares_the_progress) {
    menu_player play;
    play.finish_levels(3);
    for (const char* name : {"Music", "Fullscreen", "FOV", "CamSpeed"}) {
        // Writes straight to the file, before the screens load it, so that the settings differ
        // from what the reset gives.
        play.game.save_io.savefile_write_number(1, "Settings", name, -2);
    }
    play.game.save_io.savefile_write_number(1, "TouchControls", "4xp", 5);
    leave_the_logo(play);
    play.enter(room_id::settings);
    // Going up twice from the top wraps round to Reset Defaults. Escape then declines the
    // question, and the checks below prove that nothing was reset.
    play.keys({key::up, key::up, key::enter, key::escape});
    EXPECT_EQ(play.game.preferences.fov, -2);
    EXPECT_FALSE(play.host.screen.fullscreen);

    play.keys({key::enter, key::enter});
    const preferences& now = play.game.preferences;
    EXPECT_EQ(std::tuple(now.music_vol, now.fov, now.cam_turn(0), now.cam_auto_speed[0]), std::tuple(0.5, 0, 1, 1));
    EXPECT_EQ(jump_control_x(play), 75);
    EXPECT_TRUE(play.host.screen.fullscreen);
    EXPECT_EQ(play.focus(), "Reset Defaults");
    const savefile save = play.game.save_io.open_savefile(1);
    // The reset removes both sections from the file and does not write defaults into them, while
    // the finished levels in the same file stay.
    EXPECT_THAT(save.to_text(), Not(testing::ContainsRegex("Settings|TouchControls")));
    EXPECT_EQ(read_progress(save, 1).completed_levels_total, 3);
}

TEST(touch_layout_screen, keeps_a_layout_only_when_it_is_saved) {
    menu_player play(on_android);
    play.enter(room_id::touch_customize);
    drag_jump_control(play);
    play.click_on("Cancel");
    EXPECT_EQ(jump_control_x(play), 75);

    play.click_on("Customize Touch#Controls");
    drag_jump_control(play);
    play.click_on("Save Changes");
    play.click_on("Customize Touch#Controls");
    // The reset shows in the layout at once but is not yet saved. Cancel therefore goes back to
    // the saved place, 5, and not to the default of 75.
    play.click_on("Reset Defaults");
    EXPECT_EQ(jump_control_x(play), 75);
    play.click_on("Cancel");
    EXPECT_NEAR(jump_control_x(play), 5, 0.01);
    EXPECT_EQ(play.game.save_io.open_savefile(1).number("TouchControls", "4xp", 0), 5);

    // A third look at the value, now loaded from the files by a new game.
    menu_player again(on_android, [&](scripted_host& host) { host.memory.files = play.host.memory.files; });
    again.enter(room_id::settings_controls);
    EXPECT_NEAR(jump_control_x(again), 5, 0.01);
}

TEST(touch_layout_screen, a_control_dragged_over_a_button_does_not_press_it) {
    menu_player play(on_android);
    play.enter(room_id::touch_customize);
    const button& save = *play.find("Save Changes");
    // The drag begins on the jump control and ends on the button, so the finger did not go down on
    // the button.
    for (const vec2 place : {play.game.display_metrics.size() * vec2(0.85), save.on_screen().centre()}) {
        play.point(place, true);
        play.run(2);
    }
    EXPECT_FALSE(save.pressed);
    // Letting go over the button must not count as a press either; a press would have left the
    // screen.
    play.point(save.on_screen().centre(), false);
    play.run(2);
    play.rest();
    EXPECT_EQ(play.game.current_room, room_id::touch_customize);
}

TEST(touch_layout_screen, cancels_when_the_touch_screen_goes_in_the_middle_of_a_drag) {
    menu_player play(on_android);
    play.enter(room_id::touch_customize);
    // The finger is still down when the touch screen goes, so no release comes to end the drag.
    drag_jump_control(play, false);
    play.host.extension.touch_screen = false;
    play.run(3);
    play.rest();
    EXPECT_EQ(play.game.current_room, room_id::settings_controls);
    // Leaving this way counts as Cancel: the half-dragged place is dropped, and the button to
    // customize the layout is gone as well.
    EXPECT_EQ(jump_control_x(play), 75);
    EXPECT_FALSE(play.find("Customize Touch#Controls"));
}

} // namespace fobby
