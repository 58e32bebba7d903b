#pragma once

#include "worlds/ground_prop.h"

namespace fobby {

class moving_platform;

/// A leaf that a level has laid down stays. One that comes from the sky withers away once it has landed.
class fallen_leaf final : public ground_prop {
public:
    fallen_leaf(fobby::game& game, const placement& place);

    void room_start() override { turn_to(direction); }
    void step() override;
    void after_step() override;

    void let_fall(double from, double to);

    bool falling = false;

private:
    void turn_to(double yaw);
    void drift_down();
    bool rests_on(const moving_platform& carrier) const;
    void land();
    void wither();

    double fall_to = 0;
    std::optional<double> life_left;
};

} // namespace fobby
