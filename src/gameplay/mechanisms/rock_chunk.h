#pragma once

#include "gameplay/world_object.h"

namespace fobby {

/// A piece of a crumbled rock, which shrinks away as it falls.
class rock_chunk final : public world_object {
public:
    rock_chunk(fobby::game& game, vec3 start, double heading);

    void step() override;
    void draw(const viewport& view) const override;

private:
    double flight_speed = 2; // per frame; kept through a pause
};

} // namespace fobby
