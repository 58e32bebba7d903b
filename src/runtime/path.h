#pragma once

#include "host/space.h"

#include <span>
#include <vector>

namespace fobby {

/// A smooth closed loop through some points on the plan.
class path {
public:
    /// Needs at least two different points.
    explicit path(std::span<const vec2> through);

    double length() const { return distances.back(); }
    /// Distances past the end, or back before the start, go round again.
    vec2 point_at(double distance) const;

private:
    std::vector<vec2> points;
    std::vector<double> distances; // from the start to each point
};

} // namespace fobby
