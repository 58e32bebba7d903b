#pragma once

#include "core/draw_depth.h"
#include "gameplay/solids/segment_wall.h"

namespace fobby {

/// A wall of bark.
class tree_wall final : public segment_wall {
public:
    tree_wall(fobby::game& game, const placement& place) : segment_wall(game, place, footprint_shape::centred(64, 12)) {
        depth = draw_depth::tree_walls;
    }

    void room_start() override {
        for (int place = 0; place < x_scale; ++place) add_segment(place, transform().scale(1, thickening, 1));
    }
    void draw(const viewport& /*view*/) const override { draw_segments(mesh_id::mod_tree_wall, {.two_sided = !cull}); }

    bool cull = false; // seen from its front only

private:
    static constexpr double thickening = 3;
};

} // namespace fobby
