#pragma once

#include "gameplay/world_object.h"

namespace fobby {

/// One of a pair of floating spheres that lead to each other. Its `z` is the height of its centre.
class teleporter final : public world_object {
public:
    teleporter(fobby::game& game, const placement& place);

    void room_start() override;
    void step() override;

    vec3 centre() const { return base(); }
    void draw_sphere() const;

    std::uint32_t teleport_id = 15753216; // shared by the pair, and also their colour number

private:
    double spin = 0;
    vec3 rotation{}; // of the sparks inside
    double wait = 0; // since they last jumped, in 1/30 s
};

} // namespace fobby
