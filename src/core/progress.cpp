/*
 * Reads and writes levels, records, hidden models and play time in a save, with separate sections
 * for each mode. Trophies are not stored: read_progress works them out anew from the records and
 * the challenge tables, and the completion figures are counted from its result. Most functions
 * work on a document that the caller has opened; save_total_play_time opens and closes the saves
 * itself.
 */
#include "core/progress.h"

#include "core/challenge_tables.h"

#include <algorithm>
#include <cmath>

namespace fobby {
namespace {

// Small enough for an int, so the cast in read_record cannot overflow, whatever number the save
// holds.
constexpr double largest_figure = 1'000'000;

int read_record(const ini_document& save, std::string_view name, int mode, int level) {
    // no_record is both the fallback and the lower bound, so a missing, unreadable or too low
    // figure counts as no record.
    const double stored =
        save.clamped(mode_section(name, mode), std::to_string(level), no_record, no_record, largest_figure);
    return static_cast<int>(std::floor(stored));
}

void improve_record(ini_document& save, std::string_view name, int mode, int level, int figure) {
    const int best = read_record(save, name, mode, level);
    // A first figure is written whatever its size, since there is no best to beat; an equal one
    // changes nothing.
    if (best == no_record || figure < best) save.write_number(mode_section(name, mode), std::to_string(level), figure);
}

double read_play_time(const ini_document& save, int mode) {
    return save.clamped(mode_section("PlayTime", mode), "Total", 0, 0, largest_figure);
}

int count_set(const auto& flags) {
    return static_cast<int>(std::ranges::count(flags, true));
}

} // namespace

std::string mode_section(std::string_view name, int mode) {
    return std::string(name) + std::to_string(mode);
}

std::string model_key(model_id model) {
    // The number is the key, so renumbering a model would hand its finds in existing saves to
    // another.
    return std::to_string(static_cast<int>(model));
}

level_record read_level_record(const ini_document& save, int mode, int level) {
    return {
        .finished = save.flag(mode_section("Levels", mode), std::to_string(level)),
        .best_jumps = read_record(save, "LeastJumps", mode, level),
        .best_time = read_record(save, "BestTimes", mode, level),
    };
}

void record_finish(ini_document& save, int mode, int level, int jumps, int seconds) {
    save.write_number(mode_section("Levels", mode), std::to_string(level), 1);
    improve_record(save, "LeastJumps", mode, level, jumps);
    improve_record(save, "BestTimes", mode, level, seconds);
}

bool read_model_found(const ini_document& save, int mode, model_id model) {
    return save.flag(mode_section("HiddenModels", mode), model_key(model));
}

void record_model_found(ini_document& save, int mode, model_id model) {
    save.write_number(mode_section("HiddenModels", mode), model_key(model), 1);
}

progress read_progress(const ini_document& save, int mode) {
    using namespace challenge_tables;
    progress made;
    for (int level = 0; level < level_count; ++level) {
        const level_record record = read_level_record(save, mode, level);
        made.completed_levels[level] = record.finished;
        // Modes count from 1 and the tables from 0.
        made.least_jump_trophy[level] = wins_challenge(record.best_jumps, jump_challenges.at(mode - 1)[level]);
        made.time_trial[level] = wins_challenge(record.best_time, time_challenges.at(mode - 1)[level]);
        // Counts the unbroken run from the first level, not all finished ones: with levels 0, 1
        // and 3 finished the total stays 2, because at level 3 it no longer equals the index.
        if (record.finished && made.completed_levels_total == level) ++made.completed_levels_total;
    }
    for (const model_id model : all_models) {
        made.collected_models[static_cast<std::size_t>(model)] = read_model_found(save, mode, model);
    }
    return made;
}

std::string completion::percent_text(const texts& language) const {
    // Levels, each kind of challenge and the models weigh a quarter each. In whole numbers, 7.5 stays 7.5.
    const int sixteenths = 100 * (levels + least_jump_trophies + time_trials) + 125 * models_collected;
    // Rounds up, so that the least progress shows: one level is 100 sixteenths, or 6.25 tenths,
    // and gives 0.7. It cannot reach 100 early, since even one missing level takes off 100
    // sixteenths and the rounding adds at most 15.
    const int tenths = (sixteenths + 15) / 16;
    // Nothing and everything are shown without a decimal, as 0 and 100.
    if (tenths == 0 || tenths == 1000) return std::to_string(tenths / 10);
    return language.spanish_decimals(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
}

completion complation(const ini_document& save, int mode) {
    const progress made = read_progress(save, mode);
    return {
        .play_time = read_play_time(save, mode),
        .levels = count_set(made.completed_levels),
        .least_jump_trophies = count_set(made.least_jump_trophy),
        .time_trials = count_set(made.time_trial),
        .models_collected = count_set(made.collected_models),
    };
}

void save_total_play_time(save_io& saves, const party& players, double seconds) {
    const int mode = players.mode();
    for (const int slot : players.saves()) {
        savefile save = saves.open_savefile(slot);
        // Each save gets the full time, not a share of it. A stored total that cannot be read
        // counts as 0, so the sum starts afresh from there.
        save.write_number(mode_section("PlayTime", mode), "Total", read_play_time(save, mode) + seconds);
        saves.close_savefile(save);
    }
}

} // namespace fobby
