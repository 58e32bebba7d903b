/*
 * Small rules over the game-wide state, where two stored flags, snow and fog, encode the four
 * looks.
 */
#include "core/records.h"

#include <algorithm>

namespace fobby {
namespace {

bool has_snow(look wanted) {
    return wanted == look::winter_day || wanted == look::winter_night;
}

// Fog does not mean night: with snow it marks the day look, without snow the night look.
bool has_thick_fog(look wanted) {
    return wanted == look::winter_day || wanted == look::summer_night;
}

} // namespace

// A fov of -2 gives 38 degrees and 2 gives 52; a stored 100 would give 395 and is held at 179.
double preferences::view_angle() const {
    return std::clamp(45 + 3.5 * fov, 1.0, 179.0);
}

std::vector<int> party::saves() const {
    if (two_player && p2_save > 0) return {user, p2_save};
    return {user};
}

int progress::challenges_won() const {
    return static_cast<int>(std::ranges::count(least_jump_trophy, true) + std::ranges::count(time_trial, true));
}

look level_look::current() const {
    if (level_snow) return level_fog ? look::winter_day : look::winter_night;
    return level_fog ? look::summer_night : look::summer_day;
}

void level_look::set(look wanted) {
    level_snow = has_snow(wanted);
    level_fog = has_thick_fog(wanted);
}

void level_look::announce(look wanted) {
    next_level_snow = has_snow(wanted);
    next_level_fog = has_thick_fog(wanted);
}

} // namespace fobby
