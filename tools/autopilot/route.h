#pragma once

#include "host/space.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A route is a short text of intentions; docs/routes.md describes the language.

namespace fobby {

enum class route_goal { time, jumps, model };

std::string_view name_of(route_goal goal);

/// What a step asks for. Several words of the language may stand for one of these.
enum class intention { walk, jump, cross, grab, leaf, teleport, model, glide, let_go, ride, push, wait, meet };

struct route_point {
    vec2 at{};
    std::optional<double> z;
    bool moves = false; // it names the moving platform or pushable block that starts there
};

/// One word with one of its points.
struct route_step {
    intention what = intention::wait;
    std::optional<route_point> point;
    vec2 block{}; // where the block to push starts
    double seconds = 0;

    int line = 0;
    std::string text; // as written
};

using route_steps = std::vector<route_step>;

struct route {
    int players() const { return static_cast<int>(steps.size()); }
    bool serves(route_goal goal) const;
    /// A route for the model alone may end there.
    bool must_finish() const { return serves(route_goal::time) || serves(route_goal::jumps); }

    std::vector<route_goal> goals;
    std::vector<route_steps> steps; // for each player
    std::string file;
    int line = 0;
};

struct route_file {
    /// The first route that serves the goal, if any does.
    const route* find(route_goal goal, int players) const;

    std::vector<route> routes;
    std::string error; // "file:line: reason"; a file with an error has no routes
};

route_file parse_routes(std::string_view text, const std::string& file_name);

/// The routes of level 1..40. A level without a file has no routes, and no error.
route_file load_routes(int level_number);
/// The same, telling the user of an error.
route_file load_routes_or_complain(int level_number);

} // namespace fobby
