/*
 * Picks a subcommand by the first word of the command line and hands it the rest; what it returns
 * is the program's exit status.
 */
#include "commands.h"

#include <algorithm>
#include <iostream>

namespace {

using namespace fobby;

struct subcommand {
    std::string_view name;
    std::string_view usage;
    int (*run)(arguments&);
};

// The usage texts are only printed. Their defaults, such as `--fps 60`, are written again where
// each command reads its options, so a change has to be made in both places.
constexpr subcommand subcommands[] = {
    {"drive", "[--saves DIR] [--platform linux] [--fps 60] [--size 1280x720] [--seed 1] [SCRIPT]", drive_command},
    {"routes", "[--seed 1] [--trace] [LEVEL...]", routes_command},
    {"plan", "LEVEL FILE.png", plan_command},
    {"tour", "[--players 1] LEVEL FILE.png", tour_command},
    {"view", "[--size 1280x720] LEVEL FILE.png X Y Z TARGET_X TARGET_Y TARGET_Z", view_command},
    {"pictures", "[levels [LEVEL...] | fov | models]", pictures_command},
    {"meshes", "[--sheet FILE.png]", meshes_command},
    {"bench", "[LEVEL...]", bench_command},
};

int show_usage() {
    std::cerr << "usage:\n";
    for (const subcommand& each : subcommands) std::cerr << "  fobby-dev " << each.name << ' ' << each.usage << '\n';
    return bad_usage;
}

} // namespace

int main(int count, char** words) {
    // The first word is the program's own name and is skipped.
    arguments given({words + 1, words + count});
    const auto* const found = std::ranges::find(subcommands, given.word("the subcommand"), &subcommand::name);
    return found != std::end(subcommands) ? found->run(given) : show_usage();
}
