#pragma once

#include "autopilot/route.h"
#include "core/progress.h"
#include "scripted_game.h"

namespace fobby {

/// What came of playing a route.
struct playthrough {
    std::string failure; // empty if the route was played to its end

    level_record record; // this and the next are read from the save
    bool model_found = false;
    double seconds = 0; // the level's clock, which the save rounds down

    std::vector<std::vector<vec3>> trails; // each player's feet in every frame of play
    std::vector<double> step_times;        // the milliseconds that the game took over each frame
    std::vector<std::string> trace;        // a line for each step and each flight
};

using frame_callback = std::function<void(scripted_game&)>;

/// Plays a game that shows a level's start dialog until it shows the level-complete dialog, by pad alone. The players
/// use the pads that they chose; a single player uses pad 0, which is plugged in if need be.
playthrough play_route(scripted_game& play, const route& plan, const frame_callback& after_frame = {});

/// Enters level 1..40 in a fresh game and plays the route there.
playthrough play_level(int level_number, const route& plan, const scripted_setup& setup = {},
                       const frame_callback& after_frame = {});

} // namespace fobby
