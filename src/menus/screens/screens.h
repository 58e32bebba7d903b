#pragma once

// Each of these fills the room with one screen, and has a file of its own in this folder.

namespace fobby {

class game;

void build_company_logo(game& game);
void build_title_screen(game& game);

} // namespace fobby
