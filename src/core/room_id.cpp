/*
 * Turns a room number into its name, by table for the screens and by arithmetic for the levels;
 * the table's order has to follow the enum's numbers, with a place kept for the unused 10.
 */
#include "core/room_id.h"

#include <array>
#include <string_view>

namespace fobby {
namespace {

// clang-format off
constexpr std::array<std::string_view, 25> screen_names{
    "company_logo", "title_screen", "profile_select", "main_menu",
    "world_select", "level_select_1", "level_select_2", "level_select_3", "level_select_4", "level_select_bonus", "",
    "settings", "settings_audio", "settings_display", "settings_controls", "settings_game", "view_controls",
    "about", "stats", "mp_keyboard", "mp_setup", "touch_customize", "name_save_file", "model_select", "model_viewer",
};
// clang-format on

} // namespace

std::string room_name(room_id id) {
    if (!is_level(id)) return std::string(screen_names.at(static_cast<std::size_t>(id)));
    constexpr std::string_view worlds = "1234b";
    const int level = level_index_of(id);
    // Index 39 is in world 5, so it takes the fifth character, b, and 39 % 8 + 1 completes
    // level_b_8.
    return std::string("level_") + worlds[world_number(level) - 1] + '_' + std::to_string(level % levels_per_world + 1);
}

} // namespace fobby
