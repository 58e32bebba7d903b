#pragma once

#include "meshes/shapes.h"

namespace fobby {

/// The level square of one block, from its north-west corner by way of its north-east one.
inline contour block_outline(double z, colour tint, double inset = 0) {
    const double far = 16 - inset;
    return points({{inset, inset, z}, {far, inset, z}, {far, far, z}, {inset, far, z}}, tint);
}

enum class block_edge { north, east, south, west };

/// Takes what was made for a block's north edge round to another.
inline transform onto(block_edge edge) {
    return transform().move(-8, -8, 0).turn_z(-90.0 * static_cast<int>(edge)).move(8, 8, 0);
}

} // namespace fobby
