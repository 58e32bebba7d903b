#pragma once

namespace fobby {

class game;

/// Fills the room with what the current room's number stands for, and runs that room's own set-up.
void build_room(game& game);

} // namespace fobby
