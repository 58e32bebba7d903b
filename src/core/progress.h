#pragma once

#include "core/records.h"
#include "core/save_io.h"
#include "core/texts.h"

// What a save holds of play. `mode` is 1 for single-player and 2 for two-player, and `level` a level index.

namespace fobby {

/// "Levels" in mode 2 is the section "Levels2".
std::string mode_section(std::string_view name, int mode);
/// A model's key in every section of a save that is kept by model.
std::string model_key(model_id model);

struct level_record {
    bool finished = false;
    int best_jumps = no_record;
    int best_time = no_record; // whole seconds
};

level_record read_level_record(const ini_document& save, int mode, int level);
/// Marks the level finished, and keeps the better of each figure.
void record_finish(ini_document& save, int mode, int level, int jumps, int seconds);

constexpr bool wins_challenge(int record, int target) {
    return record != no_record && record <= target;
}

bool read_model_found(const ini_document& save, int mode, model_id model);
void record_model_found(ini_document& save, int mode, model_id model);

progress read_progress(const ini_document& save, int mode);

struct completion {
    /// Rounded up to a tenth, so that any progress shows; "0" and "100" are exact.
    std::string percent_text(const texts& language) const;

    double play_time = 0; // seconds
    int levels = 0;
    int least_jump_trophies = 0;
    int time_trials = 0;
    int models_collected = 0;
};

/// What a save has done in one mode, summed up, as the save tiles, the stats and the moving of a save show it.
completion complation(const ini_document& save, int mode);

/// Adds a level's play time to the save of each player that has one.
void save_total_play_time(save_io& saves, const party& players, double seconds);

} // namespace fobby
