#pragma once

#include "gameplay/solids/block.h"

namespace fobby {

/// An invisible zone in which a player whose head is below `z2` is seen from above.
class top_down_area final : public block {
public:
    static constexpr double usual_top = 128;

    top_down_area(fobby::game& game, const placement& place) : block(game, place, tile_from_corner, usual_top) {}
};

} // namespace fobby
