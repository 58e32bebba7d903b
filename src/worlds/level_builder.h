#pragma once

namespace fobby {

class game;

/// Fills the room with the current level. A file that is missing or at fault ends the game, with the room left empty.
void build_level(game& game);

} // namespace fobby
