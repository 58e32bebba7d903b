/*
 * Keeps timers as due times on the room's clock, and empties an instance's handles when it dies.
 */
#include "runtime/instance.h"

#include "runtime/room.h"

#include <algorithm>
#include <cmath>

namespace fobby {

instance::~instance() {
    if (anchor) *anchor = nullptr;
}

void instance::set_timer(int timer, double frames) {
    timer_due.at(timer) = home.timer_clock + std::max(1LL, std::llround(frames));
    soonest_due = std::min(soonest_due, timer_due[timer]);
}

int instance::timer_left(int timer) const {
    return timer_due.at(timer) == never ? -1 : static_cast<int>(timer_due[timer] - home.timer_clock);
}

void instance::destroy() {
    if (!alive) return;
    leave();
    destroyed();
}

void instance::leave() {
    alive = false;
    if (anchor) *anchor = nullptr;
    home.holds_dead = true;
}

void instance::fire_due_timers(std::int64_t now) {
    if (soonest_due > now) return;
    for (int timer = 0; timer < timer_count && alive; ++timer) {
        if (timer_due[timer] > now) continue;
        // Cleared before the call, so that the handler can set the same timer again.
        timer_due[timer] = never;
        timer_fired(timer);
    }
    // Cancelling a timer leaves soonest_due too early, which costs one needless scan until this
    // corrects it.
    soonest_due = std::ranges::min(timer_due);
}

} // namespace fobby
