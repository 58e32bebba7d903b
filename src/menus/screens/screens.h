#pragma once

// Each of these fills the room with one screen, and has a file of its own in this folder.

namespace fobby {

class game;

void build_company_logo(game& game);
void build_title_screen(game& game);
void build_profile_select(game& game);
void build_name_save_file(game& game);
void build_main_menu(game& game);
void build_world_select(game& game);
void build_level_select(game& game);
void build_stats(game& game);
void build_about(game& game);
void build_settings(game& game);
void build_settings_audio(game& game);
void build_settings_display(game& game);
void build_settings_controls(game& game);
void build_settings_game(game& game);
void build_view_controls(game& game);
void build_touch_customize(game& game);
void build_mp_setup(game& game);
void build_mp_keyboard(game& game);
void build_model_select(game& game);
void build_model_viewer(game& game);

} // namespace fobby
