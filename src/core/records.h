#pragma once

#include "core/model_id.h"
#include "core/picture.h"
#include "core/room_id.h"
#include "host/android_extension.h"
#include "host/input_devices.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The game-wide state. A value per player is indexed by player number - 1.

namespace fobby {

/// What a player can do in a level. A save file stores the touch layout under these numbers.
enum class action { left, right, forward, back, jump, pause, camera_left, camera_right, camera_snap };

inline constexpr int action_count = 9;

/// An on-screen control's corner and size, in percent of the screen. Most actions have none.
struct control_layout {
    double xp = -1000;
    double yp = -1000;
    double wp = 0;
    double hp = 0;

    bool operator==(const control_layout&) const = default;
};

struct touch_layout {
    touch_layout() {
        (*this)[action::jump] = {75, 75, 20, 20};
        (*this)[action::pause] = {85, 15.3, 10, 20};
    }

    control_layout& operator[](action which) { return controls.at(static_cast<std::size_t>(which)); }
    const control_layout& operator[](action which) const { return controls.at(static_cast<std::size_t>(which)); }

    std::array<control_layout, action_count> controls;
};

/// The selected save's settings.
struct preferences {
    /// The vertical view angle in degrees. `fov` is taken as stored, so this is where it is kept drawable.
    double view_angle() const;
    /// Degrees of camera turn per unit of manual control.
    double cam_turn(int player_index) const { return cam_invert.at(player_index) * cam_manual_speed.at(player_index); }
    int picture_code() const { return brightness * 100 + saturation * 10 + contrast; }

    double music_vol = 0.5; // set these two through the mixer
    double effects_vol = 0.5;

    bool fullscreen = true;
    std::optional<bool> loaded_fullscreen; // waits for the window to be shown
    int max_fps = 60;
    bool display_fps = false;
    double fov = 0;     // in steps of 3.5 degrees, -2 to 2
    int brightness = 5; // 0 to 9
    int saturation = 5;
    int contrast = 5;

    std::array<double, 2> cam_manual_speed{1, 1};
    std::array<double, 2> cam_auto_speed{1, 1};
    std::array<int, 2> cam_invert{1, 1}; // or -1
    bool cam_mouse = false;
    fobby::touch_layout touch_layout;
};

/// A pad slot (0 and up), or one of the values below.
using device_code = int;

inline constexpr device_code no_device = -1;
inline constexpr device_code whole_keyboard = -2;
inline constexpr device_code left_keyboard = -3;
inline constexpr device_code right_keyboard = -4;

/// Who is playing, on what.
struct party {
    /// The suffix of a save's progress sections: 1 or 2.
    int mode() const { return two_player ? 2 : 1; }
    device_code device_of(int player_number) const { return player_number == 1 ? gp_1 : gp_2; }
    bool shares_keyboard() const { return two_player && gp_1 == left_keyboard; }
    /// The slots that records and play time go to, player 1's first.
    std::vector<int> saves() const;

    int user = 0;    // the selected save slot, or 0
    int p2_save = 0; // player 2's, or 0
    bool two_player = false;
    device_code gp_1 = no_device;
    device_code gp_2 = no_device;
};

/// What a save holds for one mode, by level index.
struct progress {
    bool has_model(model_id model) const { return collected_models.at(static_cast<std::size_t>(model)); }
    int challenges_won() const;

    std::array<bool, level_count> completed_levels{};
    int completed_levels_total = 0; // finished in a row from the first
    std::array<bool, level_count> least_jump_trophy{};
    std::array<bool, level_count> time_trial{};
    std::array<bool, model_id_limit> collected_models{};
};

enum class look { summer_day, winter_day, summer_night, winter_night };

/// The look that a world's levels are entered with; some bonus levels then choose their own.
constexpr look look_of_world(int world) {
    return world <= 4 ? static_cast<look>(world - 1) : look::summer_day;
}

struct level_look {
    look current() const;
    void set(look wanted);
    /// Chooses the look of the next room.
    void announce(look wanted);

    bool level_snow = false;
    bool level_fog = false;
    bool level_rain = false;
    bool next_level_snow = false;
    bool next_level_fog = false;
};

/// Amounts are written per step, whatever the frame rate.
inline constexpr double steps_per_second = 30;

struct frame_state {
    double lag = 1; // the frame's time in steps, 0.5 to 2
    bool is_odd_step = false;
    bool in_menu_room = true;
    bool dialog_exists = false;
    bool hud_exists = false;
};

struct pause_state {
    bool pause = false;
    bool pause_for_transition = false;
    bool pause_for_dialog = false;
};

struct input_state {
    vec2 cursor() const { return {cursor_x, cursor_y}; }
    /// Whether it was a finger that the player last used.
    bool by_touch() const { return has_touch && show_touch && !key_nav; }

    double cursor_x = 0; // pointer 0 on the screen layer
    double cursor_y = 0;
    bool draw_cursor = false; // the game draws its own pointer
    bool has_touch = false;
    bool android_has_touch = false;
    pointer_kind touch_or_mouse_was_used = pointer_kind::unknown;
    bool show_touch = true;

    int total_gamepads = 0;
    int gamepad_devices = 0; // the highest connected slot + 1
    bool gamepad_mode = false;
    bool was_gamepad = false;
    picture gp_sprite = picture::pad_generic;

    bool key_nav = true;        // menus follow the focus, not the pointer
    double key_nav_blocked = 0; // in 1/30 s
    bool editing_text = false;

    // A stick counts once for each push: these close until it is let go.
    bool can_nav_up = true;
    bool can_nav_down = true;
    bool can_nav_left = true;
    bool can_nav_right = true;
    std::array<bool, input_devices::most_pads> held_left{};
    std::array<bool, input_devices::most_pads> held_right{};
    bool back_held_from_play = false;  // a back control went down in play, or before the level, and is still down
    bool pause_held_from_play = false; // likewise a pause control
};

/// Which of a pad's buttons and axes stand for the controls that the game reads.
struct pad_layout {
    pad_code map_face1 = pad_face1;
    pad_code map_face2 = pad_face2;
    pad_code map_face3 = pad_face3;
    pad_code map_face4 = pad_face4;
    pad_code map_shoulder_l = pad_shoulder_l;
    pad_code map_shoulder_r = pad_shoulder_r;
    pad_code map_trigger_l = pad_trigger_l;
    pad_code map_trigger_r = pad_trigger_r;
    pad_code map_select = pad_select;
    pad_code map_start = pad_start;
    pad_code map_stick_l = pad_stick_l;
    pad_code map_stick_r = pad_stick_r;
    pad_code map_dpad_up = pad_dpad_up;
    pad_code map_dpad_down = pad_dpad_down;
    pad_code map_dpad_left = pad_dpad_left;
    pad_code map_dpad_right = pad_dpad_right;
    pad_code map_axis_lh = pad_axis_lh;
    pad_code map_axis_lv = pad_axis_lv;
    pad_code map_axis_rh = pad_axis_rh;
    pad_code map_axis_rv = pad_axis_rv;
};

/// One of those controls, such as `&pad_layout::map_start`.
using pad_control = pad_code pad_layout::*;

using pad_map = std::array<pad_layout, input_devices::most_pads>;

/// Lets a back move land on the item that opened the screen being left.
struct menu_memory {
    std::vector<int> last_button_index; // the focus stack
    bool went_back = false;
    std::string rebuilt_focus; // the caption focused on a screen that is being built again
    int prev_highlighted = -1; // the item that had the focus when a dialog opened
};

/// What one menu screen hands to the next.
struct menu_flow {
    int user_new = 0; // the slot being named
    bool from_settings = false;
    model_id viewed_model = model_id::fubbly;
    std::string result; // an imported save's INI text, while its preview is open
};

} // namespace fobby
