/*
 * Compares the challenges won with a table of thresholds to tell which bonus levels are open, and
 * keeps a played flag for each in the save, in a section per mode.
 */
#include "menus/bonus_marks.h"

#include "core/challenge_tables.h"
#include "core/progress.h"

namespace fobby {
namespace {

std::string marks_section(int mode) {
    return mode_section("BonusLevelsPlayed", mode);
}

} // namespace

bool bonus_is_open(const progress& made, int bonus) {
    return made.challenges_won() >= challenge_tables::unlock_bonus_levels.at(bonus);
}

// The first unmet threshold counts, so the table has to rise: with 7 won and 10 needed next, 3
// remain.
std::optional<int> challenges_to_next_bonus(const progress& made) {
    for (const int needed : challenge_tables::unlock_bonus_levels) {
        if (needed > made.challenges_won()) return needed - made.challenges_won();
    }
    return std::nullopt;
}

bool bonus_was_played(const ini_document& save, int mode, int bonus) {
    return save.flag(marks_section(mode), std::to_string(bonus));
}

// Must use the same section and key as bonus_was_played, or the marker would stay.
void mark_bonus_played(save_io& saves, const party& players, int bonus) {
    saves.savefile_write_number(players.user, marks_section(players.mode()), std::to_string(bonus), 1);
}

bool bonus_level_waits(const ini_document& save, int mode) {
    const progress made = read_progress(save, mode);
    for (int bonus = 0; bonus < levels_per_world; ++bonus) {
        if (bonus_is_open(made, bonus) && !bonus_was_played(save, mode, bonus)) return true;
    }
    return false;
}

} // namespace fobby
