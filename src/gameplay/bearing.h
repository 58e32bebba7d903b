#pragma once

#include "host/transform.h"

namespace fobby {

/// Which way a flat shape at a point has to face to be seen full on.
struct bearing {
    bearing(vec3 from, vec3 eye)
        : turn(point_direction(from, eye)), dip(point_direction({0, from.z}, {point_distance(from, eye), eye.z})) {}

    /// Glows and rain drops take theirs from a little to the west of where they are.
    static bearing from_beside(vec3 centre, vec3 eye) { return {centre - vec3(2.5, 0, 0), eye}; }

    /// Stands up a shape that was modelled lying on the ground.
    transform facing() const { return transform().turn_y(90 - dip).turn_z(turn); }

    double turn; // on the plan
    double dip;  // below the level
};

} // namespace fobby
