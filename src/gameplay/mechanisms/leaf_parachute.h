#pragma once

#include "gameplay/world_object.h"

namespace fobby {

/// A floating leaf that a player grabs to glide.
class leaf_parachute final : public world_object {
public:
    leaf_parachute(fobby::game& game, const placement& place);

    void timer_fired(int /*timer*/) override { disabled = false; }
    void step() override;
    void draw(const viewport& view) const override;

    /// It is gone for two seconds, however long the glide lasts.
    void take();

    bool disabled = false;

private:
    /// A value that goes steadily back and forth between -limit and limit.
    struct swing {
        void advance(double amount, double limit);

        double value = 0;
        double way = 1;
    };

    swing rotation;
    swing extra_z;
};

} // namespace fobby
