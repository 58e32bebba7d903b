#pragma once

#include "gameplay/solids/block.h"

namespace fobby {

/// The solid column under a flower's head. The flower draws it.
class flower_stem final : public block {
public:
    flower_stem(fobby::game& game, vec3 foot, double top)
        : block(game, {foot.x, foot.y}, footprint_shape::centred(5, 5), top) {
        z = foot.z;
        z_override = true;
    }

    void after_step() override {
        const vec2 before = position();
        if (ride_moving_platform()) carried_by = position() - before;
    }

    vec2 carried_by{}; // how far a moving platform last took it in one frame
};

} // namespace fobby
