#pragma once

#include "worlds/level_file.h"

namespace fobby {

/// Where an instance of the file stands on the plan, with the footprint of its kind.
footprint footprint_of(const placed& one, const footprint_shape& shape);

/// The instances that a scatter stands for among the solids of a room, and among those that are yet to be made there
/// (`to_come`): fewer than its count where there is no space.
std::vector<placed> strew(const scatter& strewn, const room& among, std::span<const footprint> to_come = {});

} // namespace fobby
