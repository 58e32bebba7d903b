#pragma once

#include "gameplay/solids/block.h"

namespace fobby {

/// Travels to and fro along its `direction`, between its bounds if it has any and otherwise between solids.
class moving_platform final : public block {
public:
    static constexpr double no_bound = -1;

    moving_platform(fobby::game& game, const placement& place);

    void step() override;
    void draw(const viewport& view) const override;

    double my_speed = 0;              // per 1/30 s; negative on the way back
    bool collides_with_walls = false; // walls hold its rider back

    double x_min = no_bound;
    double x_max = no_bound;
    double y_min = no_bound;
    double y_max = no_bound;

private:
    void turn_at_players();
    void turn_at_solids();
    void turn_at_bounds();
    template <class Solid>
    void turn_at();
    template <class Solid>
    bool touches_in_height(const Solid& solid) const;
    void reverse();
    void rebound();
};

} // namespace fobby
