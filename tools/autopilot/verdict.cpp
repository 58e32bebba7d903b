/*
 * Plays the routes of a level and judges each against the targets for its goals. `play_all` runs
 * every route once; `judge` then makes a row for each goal that a route serves, so one playthrough
 * may fill several rows. A row starts out with the fault "no route", which the assessment
 * replaces, with an empty text if nothing is wrong.
 */
#include "autopilot/verdict.h"

#include "core/challenge_tables.h"
#include "worlds/level_catalogue.h"

namespace fobby {
namespace {

// Shares of the time target, in percent.
constexpr int least_time_alone = 60;
constexpr int most_time_alone = 90;
// There is no least share for two players; only the target and this limit bind them.
constexpr int most_time_together = 95;

// The model's target of 1 matches the value of 1 that `assess` gives when it is found. Players
// count from 1, the level index from 0.
int target_of(route_goal goal, int players, int level_index) {
    if (goal == route_goal::model) return 1;
    const auto& table =
        goal == route_goal::time ? challenge_tables::time_challenges : challenge_tables::jump_challenges;
    return table.at(players - 1).at(level_index);
}

// Given a time that wins, one player with a target of 100 is too easy at 58, passes at 75 and is
// too tight at 93, where two players still pass. The limits themselves, 60 and 90, pass.
std::string time_fault(const playthrough& outcome, int players, int target) {
    const double percent = 100 * outcome.seconds / target;
    const int most = players == 1 ? most_time_alone : most_time_together;
    if (!wins_challenge(outcome.record.best_time, target)) return "misses the target";
    if (percent > most) return "too tight: above " + std::to_string(most) + "% of the target";
    if (players == 1 && percent < least_time_alone) {
        return "too easy: below " + std::to_string(least_time_alone) + "% of the target";
    }
    return {};
}

/// Of all the one-player routes that finish, whatever they were written for.
int fewest_jumps_alone(const std::vector<played_route>& played) {
    // Stays at the largest int if no such route finishes, which can never look too easy.
    int fewest = std::numeric_limits<int>::max();
    for (const auto& [plan, outcome] : played) {
        if (plan->players() == 1 && outcome.record.finished) fewest = std::min(fewest, outcome.record.best_jumps);
    }
    return fewest;
}

std::string jumps_fault(const playthrough& outcome, int players, int target, int fewest_alone) {
    if (!wins_challenge(outcome.record.best_jumps, target)) return "misses the target";
    // Multiplied out to avoid rounding two thirds: with a target of 12, 8 jumps give 24 against 24
    // and pass, while 7 give 21 and are too easy. The 3.0 keeps the largest int from overflowing.
    if (players == 2 || 3.0 * fewest_alone >= 2 * target) return {};
    return "too easy: " + std::to_string(fewest_alone) + " jumps are below two thirds of the target";
}

// A failed playthrough is reported as such and leaves the value unset. Each branch must write
// `fault`, or "no route" would remain.
void assess(verdict& row, const playthrough& outcome, const std::vector<played_route>& played) {
    if (!outcome.failure.empty()) {
        row.fault = outcome.failure;
    } else if (row.goal == route_goal::time) {
        row.value = outcome.seconds;
        row.fault = time_fault(outcome, row.players, row.target);
    } else if (row.goal == route_goal::jumps) {
        row.value = outcome.record.best_jumps;
        row.fault = jumps_fault(outcome, row.players, row.target, fewest_jumps_alone(played));
    } else {
        row.value = outcome.model_found ? 1 : 0;
        row.fault = outcome.model_found ? "" : "the model is not in the save";
    }
}

/// One route finds the model for either mode; a level without one needs none.
bool needs_route(route_goal goal, int players, int level_index, const std::vector<played_route>& played) {
    if (goal != route_goal::model) return true;
    const bool has_route = std::ranges::any_of(played, [&](const played_route& one) { return one.plan->serves(goal); });
    // Asked for one player only, so that a missing model route is reported once and not again for
    // two.
    return players == 1 && !has_route && level_catalogue(level_index).model != model_id::none;
}

} // namespace

// Each result points at its plan inside `file`, so the file must outlive the results and keep its
// routes unchanged.
std::vector<played_route> play_all(int level_number, const route_file& file, const scripted_setup& setup) {
    std::vector<played_route> played;
    for (const route& plan : file.routes) played.push_back({&plan, play_level(level_number, plan, setup)});
    return played;
}

std::vector<verdict> judge(int level_number, const std::vector<played_route>& played) {
    std::vector<verdict> rows;
    for (const int players : {1, 2}) {
        for (const route_goal goal : {route_goal::time, route_goal::jumps, route_goal::model}) {
            // Serves as the pattern for every row of this goal, and as the row itself when no
            // route serves it but one is needed.
            const verdict unplayed{players, goal, {}, target_of(goal, players, level_number - 1), "no route"};
            const std::size_t rows_before = rows.size();
            for (const auto& [plan, outcome] : played) {
                if (plan->players() == players && plan->serves(goal))
                    assess(rows.emplace_back(unplayed), outcome, played);
            }
            if (rows.size() == rows_before && needs_route(goal, players, level_number - 1, played))
                rows.push_back(unplayed);
        }
    }
    return rows;
}

} // namespace fobby
