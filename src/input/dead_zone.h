#pragma once

#include <cmath>

namespace fobby {

/// An axis from -1 to 1 with its middle cut out, and the rest stretched to fill the range again.
inline double past_dead_zone(double axis, double dead_zone) {
    return std::abs(axis) > dead_zone ? (axis - std::copysign(dead_zone, axis)) / (1 - dead_zone) : 0;
}

} // namespace fobby
