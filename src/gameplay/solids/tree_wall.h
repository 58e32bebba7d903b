#pragma once

#include "gameplay/solids/segment_wall.h"

namespace fobby {

/// A wall of bark. The tree walls of a room are drawn together, nearest first: they stand tall behind everything else,
/// often one behind another, and the depth test then spares the far ones most of the shading that the near ones hide.
class tree_wall final : public segment_wall {
public:
    tree_wall(fobby::game& game, const placement& place)
        : segment_wall(game, place, footprint_shape::centred(64, 12)) {}

    void room_start() override;

    bool cull = false; // seen from its front only

private:
    static constexpr double thickening = 3;
};

} // namespace fobby
