#pragma once

#include "gameplay/world_object.h"

namespace fobby {

/// A giant that flutters round and round a level.
class butterfly final : public world_object {
public:
    butterfly(fobby::game& game, const placement& place);

    /// Joins the loop at the point nearest to it, so that several can share one.
    void follow(std::vector<vec2> loop);

    void step() override;
    void draw(const viewport& view) const override;

private:
    void bob(double lag);
    void flap(double lag);

    double z_extra = 0;
    double z_speed = 1;
    double how_high = 16; // the top of this bob
    double frame = 45;    // the wings' angle
    bool opening = true;
};

} // namespace fobby
