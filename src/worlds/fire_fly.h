#pragma once

#include "gameplay/world_object.h"

namespace fobby {

/// A small light that wanders about the place where a level put it.
class fire_fly final : public world_object {
public:
    fire_fly(fobby::game& game, const placement& place);

    void step() override;
    void draw(const viewport& view) const override;

private:
    void draw_glow(vec3 centre) const;

    double z_extra = 0;
    double z_speed = 1; // the sense of the bob
    double frame = 0;   // of the wings: 0 up to 2
};

} // namespace fobby
