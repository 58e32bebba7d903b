/*
 * Moves the player's settings between the save files and the running game. Loading clamps or
 * checks most values, puts them into the mixer, the window and the preferences, and falls back on
 * a default where the save has no value. The window's mode goes its own way, since it may have to
 * wait in loaded_fullscreen until apply_loaded_fullscreen is called. Player 2 brings only camera
 * settings, and the language lives in the temp slot, apart from any save.
 */
#include "core/settings.h"

#include "core/capabilities.h"

#include <cmath>
#include <utility>

namespace fobby {
namespace {

constexpr std::string_view section = "Settings";
constexpr std::string_view touch_section = "TouchControls";

// Ties the end of a save key to the member of control_layout that it stores, so reading and
// writing share one table and cannot drift apart.
struct layout_field {
    std::string_view suffix;
    double control_layout::*value;
};

constexpr std::array<layout_field, 4> layout_fields{{
    {"xp", &control_layout::xp},
    {"yp", &control_layout::yp},
    {"wp", &control_layout::wp},
    {"hp", &control_layout::hp},
}};

/// Visits each stored figure of a layout with its key, such as "4xp".
void for_each_figure(auto& layout, auto visit) {
    for (int index = 0; index < action_count; ++index) {
        for (const auto& [suffix, value] : layout_fields) {
            // Index 4 with "xp" gives the key "4xp". The visitor gets the member itself, so it may
            // write to it when the layout is not const.
            visit(std::to_string(index).append(suffix), layout.controls[index].*value);
        }
    }
}

void load_volumes(mixer& sounds, const ini_document& save) {
    // The save holds percentages and the mixer gets fractions: the default 50 becomes 0.5.
    sounds.set_music_volume(save.clamped(section, "Music", 50, 0, 100) / 100);
    sounds.set_effects_volume(save.clamped(section, "Effects", 50, 0, 100) / 100);
}

void load_window_mode(game& game, ini_document& save) {
    window& screen = game.host.window();
    preferences& settings = game.preferences;
    if (device_is_windowed(game.host)) {
        const bool wanted = save.flag(section, "Fullscreen", screen.is_fullscreen());
        // A Linux window manager ignores a window that it has not shown yet.
        if (is_platform(game.host, {platform_code::linux_desktop}) && game.current_room == room_id::company_logo) {
            // The wish is parked here and the window left alone; apply_loaded_fullscreen carries
            // it out later.
            settings.loaded_fullscreen = wanted;
        } else {
            screen.set_fullscreen(wanted);
        }
    }
    settings.fullscreen = screen.is_fullscreen();
    // A parked wish wins over the window's present mode. Otherwise a stored 1 would be overwritten
    // with 0 while the window still waits to change.
    save.write_number(section, "Fullscreen", settings.loaded_fullscreen.value_or(settings.fullscreen) ? 1 : 0);
}

void load_display(preferences& settings, host& machine, const ini_document& save) {
    const int default_fps = get_default_frame_rate(machine);
    const double fps = save.clamped(section, "MaxFPS", default_fps, 30, 60);
    // Clamping alone would let 45 through, so whatever is neither 30 nor 60 becomes the device's
    // default. A stored 20 is first raised to 30 and kept.
    settings.max_fps = fps == 30 || fps == 60 ? static_cast<int>(fps) : default_fps;
    settings.display_fps = save.flag(section, "DisplayFPS");
    settings.fov = save.number(section, "FOV", default_fov(machine));

    const auto step = [&](std::string_view name) {
        // Rounds to a whole step from 0 to 9, so 4.6 becomes 5; without a stored value the step is
        // 5.
        return static_cast<int>(std::lround(save.clamped(section, name, 5, 0, 9)));
    };
    settings.brightness = step("Brightness");
    settings.saturation = step("Saturation");
    settings.contrast = step("Contrast");
}

void load_camera(preferences& settings, int player_index, const ini_document& save) {
    settings.cam_manual_speed[player_index] = save.clamped(section, "CamSpeed", 1, 0.5, 1.5);
    settings.cam_auto_speed[player_index] = save.clamped(section, "CamAutoSpeed", 0.7, 0, 1);
    // Only -1 inverts. Any other number, 0 included, counts as 1, so the value can serve as a
    // sign.
    settings.cam_invert[player_index] = save.number(section, "InvertCam", 1) == -1 ? -1 : 1;
}

touch_layout read_touch_layout(const ini_document& save) {
    touch_layout layout;
    // Each figure is its own fallback, so a key missing from the save leaves that part of the
    // default layout as it is.
    for_each_figure(
        layout, [&](const std::string& name, double& figure) { figure = save.number(touch_section, name, figure); });
    return layout;
}

/// All but the window's mode.
void apply_settings(game& game, const ini_document& save) {
    load_volumes(game.mixer, save);
    load_display(game.preferences, game.host, save);
    load_camera(game.preferences, 0, save);
    // A device that cannot lock the mouse gets false, whatever the save says.
    game.preferences.cam_mouse = device_can_lock_mouse(game.host) && save.flag(section, "CamMouse", true);
    game.preferences.touch_layout = read_touch_layout(save);
}

void tell_language(game& game) {
    if (is_android(game.host)) game.host.android().android_set_language(game.texts.is_spanish);
}

} // namespace

double default_fov(host& machine) {
    return device_is_television(machine) ? -1 : 0;
}

void load_settings(game& game, int slot) {
    savefile save = game.save_io.open_savefile(slot);
    save.write_number("Main", marker_key, 1);
    load_window_mode(game, save);
    apply_settings(game, save);
    game.save_io.close_savefile(save);

    // User 0 means that no save is selected, and then the slot is not remembered.
    if (game.party.user != 0) game.save_io.savefile_write_number(temp_slot, "Main", "Last_Used_Save", slot);
}

// Fills index 1 of the camera settings only; all else stays as player 1's save set it.
void load_p2_settings(game& game) {
    load_camera(game.preferences, 1, game.save_io.open_savefile(game.party.p2_save));
}

void store_setting(game& game, std::string_view name, double value) {
    game.save_io.savefile_write_number(game.party.user, section, name, value);
}

void store_touch_layout(game& game) {
    savefile save = game.save_io.open_savefile(game.party.user);
    for_each_figure(game.preferences.touch_layout,
                    [&](const std::string& name, double figure) { save.write_number(touch_section, name, figure); });
    game.save_io.close_savefile(save);
}

void reset_settings(game& game) {
    savefile save = game.save_io.open_savefile(game.party.user);
    save.delete_section(section);
    save.delete_section(touch_section);
    game.save_io.close_savefile(save);

    apply_settings(game, save);
    game.preferences.cam_auto_speed[0] = preferences().cam_auto_speed[0]; // as before any save is loaded
    // apply_settings leaves out the window's mode, so the reset sets the preference and the window
    // here. Both must change together, or follow_fullscreen would take the difference for a switch
    // from outside.
    game.preferences.fullscreen = true;
    game.host.window().set_fullscreen(true);
}

void load_language(game& game) {
    // -1 is within the range, so the value has three states and is no plain yes or no;
    // choose_language stores 0 or 1.
    const double stored = game.save_io.open_savefile(temp_slot).clamped("Main", "Lang", texts::not_chosen, -1, 1);
    game.texts.is_spanish = static_cast<int>(std::lround(stored));
    tell_language(game);
}

void choose_language(game& game, bool spanish) {
    game.texts.is_spanish = spanish ? 1 : 0;
    tell_language(game);
    game.save_io.savefile_write_number(temp_slot, "Main", "Lang", game.texts.is_spanish);
}

void apply_loaded_fullscreen(game& game) {
    // Taking the wish also clears it, so a second call does nothing and cannot undo a later
    // choice.
    const std::optional<bool> wanted = std::exchange(game.preferences.loaded_fullscreen, std::nullopt);
    if (!wanted) return;
    game.preferences.fullscreen = *wanted;
    game.host.window().set_fullscreen(*wanted);
}

// Spots a switch by comparing the window with the preference, so code that changes one must change
// the other. A loss of fullscreen during a dialog is not stored, but if it lasts beyond the
// dialog, the next call takes it over.
void follow_fullscreen(game& game) {
    const bool fullscreen = game.host.window().is_fullscreen();
    // Switching to another program may leave fullscreen and pause the game; that is not the player's choice.
    if (fullscreen == game.preferences.fullscreen || (!fullscreen && game.frame_state.dialog_exists)) return;
    game.preferences.fullscreen = fullscreen;
    store_setting(game, "Fullscreen", fullscreen ? 1 : 0);
}

} // namespace fobby
