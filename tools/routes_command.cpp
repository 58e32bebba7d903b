/*
 * Plays the routes of the chosen levels at two frame rates and prints a tab-separated row for each
 * verdict. routes_command prints the header and calls prove_level for each level, which plays,
 * traces if asked, judges and prints. The exit status is 0 only if no route file had an error and
 * every verdict was ok.
 */
#include "autopilot/pilot.h"
#include "autopilot/verdict.h"
#include "commands.h"

#include <iostream>

namespace fobby {
namespace {

constexpr std::array frame_rates{30, 60};

std::string format_value(const verdict& row) {
    if (!row.value) return "-";
    // Values other than times are rounded to the nearest whole number, halves away from zero: 99.5
    // prints as 100.
    return row.goal == route_goal::time ? format_seconds(*row.value) : std::to_string(std::lround(*row.value));
}

void print_row(int level, int fps, const verdict& row) {
    std::cout << level << '\t' << row.players << '\t' << name_of(row.goal) << '\t' << fps << '\t' << format_value(row)
              << '\t' << row.target << '\t' << (row.is_ok() ? "ok" : row.fault) << '\n';
}

void print_trace(const played_route& played, int fps) {
    std::cout << "# " << played.plan->file << ':' << played.plan->line << " route, " << fps << " frames a second\n";
    for (const std::string& line : played.outcome.trace) std::cout << "# " << line << '\n';
}

bool prove_level(int level, int seed, bool with_trace) {
    const route_file file = load_routes_or_complain(level);
    // An error in the file fails the level even if every row below is ok.
    bool all_ok = file.error.empty();
    for (const int fps : frame_rates) {
        const auto played = play_all(level, file, {.fps = fps, .seed = static_cast<std::uint64_t>(seed)});
        for (const played_route& one : played) {
            if (with_trace) print_trace(one, fps);
        }
        for (const verdict& row : judge(level, played)) {
            print_row(level, fps, row);
            all_ok &= row.is_ok();
        }
    }
    return all_ok;
}

} // namespace

int routes_command(arguments& given) {
    const bool with_trace = given.flag("--trace");
    // The lower bound of 0 keeps the cast to an unsigned seed in prove_level from wrapping.
    const int seed = given.whole_option("--seed", 1, 0, std::numeric_limits<int>::max());
    const std::vector<int> levels = given.levels();
    if (!given.finish()) return complain(given.fault(), bad_usage);

    std::cout << "level\tplayers\tgoal\tfps\tvalue\ttarget\tresult\n";
    bool all_ok = true;
    // Unlike &&, &= still evaluates its right side after a failure, so the remaining levels are
    // played and printed too.
    for (const int level : levels) all_ok &= prove_level(level, seed, with_trace);
    return all_ok ? 0 : 1;
}

} // namespace fobby
