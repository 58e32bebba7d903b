#pragma once

#include "core/progress.h"
#include "menus/dialog.h"

// The dialogs of the current level, and the ways out of it that they offer.

namespace fobby {

void open_level_start_dialog(game& game);
/// `before` is the level's record as it stood before this run.
void open_level_complete_dialog(game& game, const level_record& before);
/// Its answer only calls `acknowledged`, which sees to what comes next.
void open_game_finished_dialog(game& game, std::function<void()> acknowledged);
void open_hidden_model_dialog(game& game, bool found_before);

/// Opens the pause menu during play, and closes any open dialog but those of a finished level.
void pause_game(game& game);

} // namespace fobby
