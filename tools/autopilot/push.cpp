#include "autopilot/push.h"

#include "autopilot/sticks.h"
#include "gameplay/mechanisms/pushable_block.h"

#include <glm/geometric.hpp>

namespace fobby {
namespace {

// The least push sends a block 16.5 at 30 frames a second, so it cannot be placed more finely than half of that.
constexpr double least_push = 16.5; // per unit of lag
constexpr double tolerance = 9;

constexpr double run_in = 6;         // between the player and the block, before the push
constexpr double stopped_short = 24; // a block that a platform stops this near its place has arrived
constexpr double patience = 1;       // seconds

double coasting_distance(const pushable_block& block, double lag) {
    const double speed = point_distance({}, block.slide);
    return lag * speed * (speed / pushable_block::slide_friction - 1) / 2;
}

} // namespace

command push::decide(const situation& now) {
    const solid_list around = now.land.near(now.me.position(), crate.object->position(), half_width);
    const ghost self(now.me, now.land, around);
    if (!way && !begin_leg(now, self)) return command::done();
    if (getting_behind) {
        command walking = getting_behind->decide(now);
        if (!walking.is_done) return walking;
        getting_behind.reset();
    }
    return shove(now, self);
}

bool push::begin_leg(const situation& now, const ghost& self) {
    vec2 left = place - crate.object->position();
    for (const int axis : {0, 1}) {
        if (axis_is_done.at(axis)) left[axis] = 0;
    }
    const int axis = std::abs(left.x) >= std::abs(left.y) ? 0 : 1;
    if (std::abs(left[axis]) <= tolerance) return false;

    axis_is_done.at(axis) = true;
    way.emplace()[axis] = std::copysign(1.0, left[axis]);
    const double back = crate.footprint.bounds().size()[axis] / 2 + half_width + run_in;
    const route_point behind{crate.object->position() - *way * back};
    getting_behind.emplace(*locate(behind, std::min(self.z, crate.bottom), now.land), journey::terms());
    progress = {};
    return true;
}

command push::shove(const situation& now, const ghost& self) {
    const auto& block = static_cast<const pushable_block&>(*crate.object);
    const double lag = now.land.lag();
    const double left = glm::dot(place - block.position(), *way) - coasting_distance(block, lag);
    const bool is_stopped =
        progress.note(block.base()) > now.land.frames_in(left > stopped_short ? patience : patience / 3);
    if (is_stopped && left > stopped_short)
        return command::fail("the block will not go past " + describe(block.base()));

    if (left > least_push * lag / 2 && !is_stopped) {
        return {stick_to_move(now.me, self.short_of_the_edge(block.position() - self.next_place()), lag)};
    }
    if (is_stopped || !block.is_moving()) way.reset();
    return {stick_to_move(now.me, {}, lag)};
}

} // namespace fobby
