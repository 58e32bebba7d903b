#pragma once

#include "gameplay/world_object.h"

#include <vector>

namespace fobby {

/// A flower tall enough to stand on. Its footprint is its head's.
class flower : public world_object {
public:
    using parent_kinds = kinds<world_object, flower>;

    flower(fobby::game& game, const placement& place, swept when);

    void room_start() override;
    void timer_fired(int timer) override;
    void after_step() override { ride_moving_platform(); }

    double top() const { return z + height; }

    double height = 32;
    std::array<double, 2> alpha{1, 1}; // by viewport: a camera looks through a head that is close to it

protected:
    struct head_meshes {
        mesh_id solid;
        mesh_id see_through;
    };

    void draw_flower(const viewport& view, head_meshes head, const transform& pose,
                     const draw_options& head_options = {}) const;

private:
    // Both are relative to its base.
    transform stem;
    std::vector<transform> leaves;
};

} // namespace fobby
