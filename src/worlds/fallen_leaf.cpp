#include "worlds/fallen_leaf.h"

#include "gameplay/ambient.h"
#include "gameplay/mechanisms/moving_platform.h"
#include "worlds/snow_fall.h"

namespace fobby {
namespace {

// Per 1/30 s.
constexpr double fall_speed = 2;
constexpr double spin_speed = 3;
constexpr double withering = 0.005;

constexpr double life_on_landing = 0.98;

} // namespace

fallen_leaf::fallen_leaf(fobby::game& game, const placement& place)
    : ground_prop(game, place, prop_kind::fallen_leaf) {}

void fallen_leaf::step() {
    if (ambient_frozen(game)) return;
    if (falling) return drift_down();
    if (is_resting()) return;
    give_way();
    if (life_left) wither();
}

void fallen_leaf::after_step() {
    if (falling) keep_looking_for_moving_platform();
    const moving_platform* carrier = find_moving_platform();
    if (carrier == nullptr || !rests_on(*carrier)) return;
    ride(*carrier);
    if (falling) land();
    update_matrix();
}

/// It lands on a ferry's top as it comes down to it. A ferry that comes at it from the side, below its top, passes.
bool fallen_leaf::rests_on(const moving_platform& carrier) const {
    if (!falling) return z == carrier.z2;
    return z <= carrier.z2 && z + fall_speed * game.frame_state.lag >= carrier.z2;
}

void fallen_leaf::let_fall(double from, double to) {
    cancel_timer(settling);
    falling = true;
    z = from;
    fall_to = to;
    turn_to(direction);
}

/// It is long and narrow, so its footprint turns with it.
void fallen_leaf::turn_to(double yaw) {
    angle = direction = yaw;
    update_matrix();
}

/// It spins as it falls, and may have turned off the top it set out for, so it looks again on the way down.
void fallen_leaf::drift_down() {
    z = std::max(z - fall_speed * game.frame_state.lag, fall_to);
    turn_to(direction + spin_speed * game.frame_state.lag);
    if (z == fall_to) fall_to = std::min(fall_to, landing_height(game.room, footprint()));
    if (z == fall_to) land();
}

void fallen_leaf::land() {
    falling = false;
    life_left = life_on_landing;
}

void fallen_leaf::wither() {
    const double loss = withering * game.frame_state.lag;
    *life_left -= loss;
    x_scale = y_scale = x_scale - loss;
    update_matrix();
    // A small leaf is down to nothing before its time is up, and would grow again inside out.
    if (*life_left <= 0 || x_scale <= 0) destroy();
}

} // namespace fobby
