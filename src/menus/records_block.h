#pragma once

#include "core/progress.h"
#include "menus/dialog.h"
#include "menus/level_link.h"

namespace fobby {

/// The lines of a level's dialog that tell of its records, its challenges and its hidden model.
struct records_block {
    void operator()(const dialog& panel) const;

    fobby::game& game;
    std::string goal;
    std::vector<std::string> standing;   // jumps, time and the hidden model; the pause menu has none
    std::vector<std::string> challenges; // jumps and time
};

records_block level_start_records(game& game, const level_record& best);
records_block level_end_records(game& game, const level_record& before, const run_figures& run);
records_block pause_records(game& game, const level_record& best);

} // namespace fobby
