#pragma once

#include "gameplay/solids/block.h"

namespace fobby {

/// An invisible block that stops the camera, and nothing else.
class height_wall final : public block {
public:
    static constexpr double usual_top = 100;

    height_wall(fobby::game& game, const placement& place) : block(game, place, tile_from_corner, usual_top) {}
};

} // namespace fobby
