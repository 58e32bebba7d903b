#pragma once

#include "worlds/level_file.h"

namespace fobby {

/// The first reason why a layout, each of whose values is sound, could not be played as the level of `entry`.
std::optional<level_fault> check_level(const level_file& level, const level_entry& entry);

} // namespace fobby
