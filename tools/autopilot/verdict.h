#pragma once

#include "autopilot/playthrough.h"

namespace fobby {

/// How one route did at one of its goals, or that a goal has no route.
struct verdict {
    bool is_ok() const { return fault.empty(); }

    int players = 1;
    route_goal goal = route_goal::time;
    std::optional<double> value; // seconds, jumps or 1; none for a route that failed
    int target = 0;
    std::string fault;
};

struct played_route {
    const route* plan;
    playthrough outcome;
};

std::vector<played_route> play_all(int level_number, const route_file& file, const scripted_setup& setup);

/// A verdict for every goal of level 1..40. Winning is not enough: a target that is too easily met is a fault too.
std::vector<verdict> judge(int level_number, const std::vector<played_route>& played);

} // namespace fobby
