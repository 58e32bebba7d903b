#pragma once

#include "gameplay/solids/block.h"

namespace fobby {

/// Blocks the way at every height. A plain one is invisible.
class wall : public world_object {
public:
    using parent_kinds = kinds<world_object, wall>;

    wall(fobby::game& game, const placement& place, footprint_shape shape = tile_from_corner)
        : world_object(game, place, shape) {}
};

} // namespace fobby
