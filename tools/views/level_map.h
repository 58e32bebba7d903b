#pragma once

#include "core/game.h"
#include "views/map_sheet.h"

// What a level's room holds, as marks on a map.

namespace fobby {

/// Dirt, props and scenery are faint; solids are shaded by their tops.
void map_ground(map_sheet& sheet, const game& game);
/// Orbs and the other things to touch. They go over the routes, and so do all heights.
void map_pickups(map_sheet& sheet, const game& game);
void map_heights(map_sheet& sheet, const game& game);
void explain_marks(map_sheet& sheet);

/// To the nearest unit.
std::string height_text(double z);

} // namespace fobby
