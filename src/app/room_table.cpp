/*
 * Picks the function that fills the room for `game.current_room` and runs it. The application sets
 * that number and ends the old room before it calls here, and starts the new room once the call
 * returns.
 */
#include "app/room_table.h"

#include "core/game.h"
#include "menus/screens/screens.h"
#include "worlds/level_builder.h"

namespace fobby {

void build_room(game& game) {
    switch (game.current_room) {
    case room_id::company_logo: return build_company_logo(game);
    case room_id::title_screen: return build_title_screen(game);
    case room_id::profile_select: return build_profile_select(game);
    case room_id::main_menu: return build_main_menu(game);
    case room_id::world_select: return build_world_select(game);
    // One builder serves these five rooms. It is passed nothing but the game, so only the game's
    // state can tell them apart.
    case room_id::level_select_1:
    case room_id::level_select_2:
    case room_id::level_select_3:
    case room_id::level_select_4:
    case room_id::level_select_bonus: return build_level_select(game);
    case room_id::settings: return build_settings(game);
    case room_id::settings_audio: return build_settings_audio(game);
    case room_id::settings_display: return build_settings_display(game);
    case room_id::settings_controls: return build_settings_controls(game);
    case room_id::settings_game: return build_settings_game(game);
    case room_id::view_controls: return build_view_controls(game);
    case room_id::about: return build_about(game);
    case room_id::stats: return build_stats(game);
    case room_id::mp_keyboard: return build_mp_keyboard(game);
    case room_id::mp_setup: return build_mp_setup(game);
    case room_id::touch_customize: return build_touch_customize(game);
    case room_id::name_save_file: return build_name_save_file(game);
    case room_id::model_select: return build_model_select(game);
    case room_id::model_viewer: return build_model_viewer(game);
    // Levels have no cases of their own, so a new screen that is not given one lands here and is
    // built as a level.
    default: return build_level(game);
    }
}

} // namespace fobby
