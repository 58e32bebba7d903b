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

} // namespace fobby
