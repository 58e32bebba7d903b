#pragma once

#include "core/records.h"
#include "core/save_io.h"

// Which bonus levels are open, and which of those a save has yet to try. `bonus` counts them from 0.

namespace fobby {

bool bonus_is_open(const progress& made, int bonus);
/// Nothing once all are open.
std::optional<int> challenges_to_next_bonus(const progress& made);

bool bonus_was_played(const ini_document& save, int mode, int bonus);
void mark_bonus_played(save_io& saves, const party& players, int bonus);

/// Whether some bonus level is open and untried, so that the buttons which lead to it wear the marker.
bool bonus_level_waits(const ini_document& save, int mode);

} // namespace fobby
