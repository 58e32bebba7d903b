#pragma once

#include "menus/button.h"

// The roads into and out of a level that pass no level tile. Each leaves the focus stack as the tiles would have, the
// level's tile on top of its world's button, so that the way back retraces the menus.

namespace fobby {

constexpr room_id level_select_of(int world) {
    return static_cast<room_id>(static_cast<int>(room_id::world_select) + world);
}

/// From the main menu's button with index `from`.
outcome continue_at(game& game, int level, int from);
outcome next_level(game& game);
outcome quit_to_level_select(game& game);

} // namespace fobby
