#include "app/room_table.h"

#include "core/game.h"
#include "menus/screens/screens.h"
#include "worlds/level_builder.h"

namespace fobby {
namespace {

struct screen_entry {
    room_id id;
    void (*build)(game&);
};

constexpr auto screens = std::to_array<screen_entry>({
    {room_id::company_logo, build_company_logo},
    {room_id::title_screen, build_title_screen},
    {room_id::profile_select, build_profile_select},
    {room_id::main_menu, build_main_menu},
    {room_id::world_select, build_world_select},
    {room_id::level_select_1, build_level_select},
    {room_id::level_select_2, build_level_select},
    {room_id::level_select_3, build_level_select},
    {room_id::level_select_4, build_level_select},
    {room_id::level_select_bonus, build_level_select},
    {room_id::about, build_about},
    {room_id::stats, build_stats},
    {room_id::name_save_file, build_name_save_file},
    {room_id::settings, build_settings},
    {room_id::settings_audio, build_settings_audio},
    {room_id::settings_display, build_settings_display},
    {room_id::settings_controls, build_settings_controls},
    {room_id::settings_game, build_settings_game},
    {room_id::view_controls, build_view_controls},
    {room_id::touch_customize, build_touch_customize},
    {room_id::mp_setup, build_mp_setup},
    {room_id::mp_keyboard, build_mp_keyboard},
    {room_id::model_select, build_model_select},
    {room_id::model_viewer, build_model_viewer},
});

} // namespace

void build_room(game& game) {
    if (is_level(game.current_room)) return build_level(game);
    const auto* screen = std::ranges::find(screens, game.current_room, &screen_entry::id);
    if (screen != screens.end()) screen->build(game);
}

} // namespace fobby
