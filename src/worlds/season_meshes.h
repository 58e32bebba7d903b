#pragma once

#include "core/mesh_id.h"
#include "worlds/level_catalogue.h"

namespace fobby {

class game;

/// The meshes that the instances now in the room, and those that they can make, are drawn with.
std::vector<mesh_id> season_meshes(const game& game, floor_kind season);

} // namespace fobby
