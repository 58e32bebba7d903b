#pragma once

#include "gameplay/world_object.h"

namespace fobby {

/// A tree trunk, cut off flat on top.
class big_tree final : public world_object {
public:
    /// A level may give a giant this `shape` in place of the usual one.
    static constexpr footprint_shape large_shape = footprint_shape::centred(64, 64);

    big_tree(fobby::game& game, const placement& place);

    void room_start() override { update_matrix(); }
    void timer_fired(int timer) override;
    void step() override;
    void draw(const viewport& view) const override;

    double top() const { return z + height; }
    /// The trunk is round, and leaves the corners of its footprint empty.
    bool trunk_covers(vec2 point) const {
        return point_distance({}, (point - position()) / plan_rectangle().size()) < 0.5;
    }

    double height = 32;
    bool gray = false;

private:
    void update_matrix();

    transform roots;
    transform trunk;
    transform cut_top;
    bool top_shown = false;
};

} // namespace fobby
