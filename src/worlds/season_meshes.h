#pragma once

#include "core/mesh_id.h"
#include "core/model_id.h"
#include "worlds/level_catalogue.h"

namespace fobby {

class game;

/// The meshes that the instances now in the room, and those that they can make, are drawn with, and those of the
/// family that the level's hidden model belongs to.
std::vector<mesh_id> season_meshes(const game& game, floor_kind season, model_id hidden);

} // namespace fobby
