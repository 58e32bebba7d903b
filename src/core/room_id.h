#pragma once

#include <string>

namespace fobby {

inline constexpr int levels_per_world = 8;
inline constexpr int regular_level_count = 32;
inline constexpr int level_count = 40;

/// A save file stores these numbers.
// clang-format off
enum class room_id {
    company_logo = 0, title_screen, profile_select, main_menu,
    world_select, level_select_1, level_select_2, level_select_3, level_select_4, level_select_bonus,
    settings = 11, settings_audio, settings_display, settings_controls, settings_game, view_controls,
    about, stats, mp_keyboard, mp_setup, touch_customize, name_save_file, model_select, model_viewer,
    level_1_1 = 25, level_1_2, level_1_3, level_1_4, level_1_5, level_1_6, level_1_7, level_1_8,
    level_2_1, level_2_2, level_2_3, level_2_4, level_2_5, level_2_6, level_2_7, level_2_8,
    level_3_1, level_3_2, level_3_3, level_3_4, level_3_5, level_3_6, level_3_7, level_3_8,
    level_4_1, level_4_2, level_4_3, level_4_4, level_4_5, level_4_6, level_4_7, level_4_8,
    level_b_1, level_b_2, level_b_3, level_b_4, level_b_5, level_b_6, level_b_7, level_b_8,
};
// clang-format on

constexpr bool is_level(room_id id) {
    return id >= room_id::level_1_1 && id <= room_id::level_b_8;
}

/// A level index counts from 0; the level number that players see, from 1.
constexpr int level_index_of(room_id id) {
    return static_cast<int>(id) - static_cast<int>(room_id::level_1_1);
}

constexpr room_id level_room(int level_index) {
    return static_cast<room_id>(static_cast<int>(room_id::level_1_1) + level_index);
}

/// 1 to 4, and 5 for the bonus levels.
constexpr int world_number(int level_index) {
    return level_index / levels_per_world + 1;
}

constexpr bool is_sunset_room(room_id id) {
    return id == room_id::level_1_8 || id == room_id::level_b_3 || id == room_id::level_b_7;
}

/// The name of its enumerator.
std::string room_name(room_id id);

} // namespace fobby
