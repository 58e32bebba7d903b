#pragma once

#include "worlds/level_file.h"

namespace fobby {

/// The instances that a scatter stands for among the solids of a room: fewer than its count where there is no space.
std::vector<placed> strew(const scatter& strewn, const room& among);

} // namespace fobby
