#pragma once

#include "host/space.h"

namespace fobby {

/// Which way a flat shape at a point has to face to be seen full on.
struct bearing {
    bearing(vec3 from, vec3 eye)
        : turn(point_direction(from, eye)), dip(point_direction({0, from.z}, {point_distance(from, eye), eye.z})) {}

    double turn; // on the plan
    double dip;  // below the level
};

} // namespace fobby
