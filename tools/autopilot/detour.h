#pragma once

#include "autopilot/terrain.h"

namespace fobby {

/// The corners of the shortest walk between two points that meets no wall and never drops below the lower of the two.
/// Empty when the straight line will do, and when nothing will.
std::vector<vec2> find_detour(vec3 from, vec3 to, const terrain& land);

} // namespace fobby
