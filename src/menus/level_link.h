#pragma once

#include "core/game.h"

// All that the dialogs need of the level behind them.

namespace fobby {

struct run_figures {
    int jump_count = 0;
    double level_time = 0; // seconds on the stop watch
    double play_time = 0;  // seconds that count toward the save's total
    bool is_over = false;  // the last orb is taken
};

run_figures current_run(const game& game);

/// Keeps the orb count and the stop watch clear of a dialog's tint. Draws nothing outside a level.
void draw_hud_over_dialog(game& game, const viewport& view);

/// Ends the establishing view, when the level-start dialog closes.
void hand_over_to_cameras(game& game);

} // namespace fobby
