/*
 * Builds a hedge at room start from one segment per whole unit of x_scale and draws them all with
 * one mesh.
 */
#pragma once

#include "core/draw_depth.h"
#include "gameplay/solids/segment_wall.h"

namespace fobby {

/// A hedge of giant grass blades.
class grass_wall final : public segment_wall {
public:
    grass_wall(fobby::game& game, const placement& place) : segment_wall(game, place, footprint_shape::centred(44, 8)) {
        depth = draw_depth::walls;
    }

    void room_start() override {
        // A scale of 3 adds segments at 2, 1 and 0; 2.5 adds 1.5 and 0.5, and below 1 there are
        // none.
        for (int from_end = 1; from_end <= x_scale; ++from_end) add_segment(x_scale - from_end);
    }
    void draw(const viewport& /*view*/) const override { draw_segments(mesh_id::mod_grass_wall); }
};

} // namespace fobby
