/*
 * Foretells the moving platforms by playing their motion ahead, one frame at a time, from where
 * they are now. `catch_up` has to run once a frame, and before the first `shift`, which reads the
 * present as the first of the moments. Moments already worked out are kept for as long as the
 * platforms do as foretold.
 */
#include "autopilot/timetable.h"

#include "autopilot/terrain.h"
#include "gameplay/mechanisms/moving_platform.h"

namespace fobby {
namespace {

constexpr double rounding = 1e-6;

bool is_set(double bound) {
    return bound != moving_platform::no_bound;
}

} // namespace

// The number is the index in `lines` and in every moment, so the two must keep the same order.
int timetable::add(const moving_platform& platform, std::vector<const solid*> obstacles) {
    lines.push_back({&platform, std::move(obstacles)});
    return static_cast<int>(lines.size()) - 1;
}

void timetable::catch_up(double frame_lag) {
    lag = frame_lag;
    const moment now = present();
    const auto agree = [](const motion& a, const motion& b) {
        return point_distance(a.next().corner(), b.next().corner()) + point_distance(a.step, b.step) < rounding;
    };
    if (!moments.empty()) moments.pop_front();
    // The past moment is gone, so the first one left should match the present. If a platform was
    // held up, or a new lag changed its step, the whole forecast starts afresh.
    if (moments.empty() || !std::ranges::equal(moments.front(), now, agree)) moments = {now};
}

// Three frames ahead takes four moments, as the first is the present. `frames_ahead` must not be
// negative.
vec2 timetable::shift(int ferry, int frames_ahead) const {
    while (std::ssize(moments) <= frames_ahead) moments.push_back(after(moments.back()));
    return moments[frames_ahead][ferry].shape.corner() - moments.front()[ferry].shape.corner();
}

timetable::moment timetable::present() const {
    moment now;
    for (const line& each : lines) {
        const moving_platform& platform = *each.platform;
        now.push_back({platform.footprint().bounds(), along(platform.direction, platform.my_speed * lag)});
    }
    return now;
}

// Works on a copy, so the moment it starts from stays as it was. All turns are settled before
// anything moves.
timetable::moment timetable::after(moment ferries) const {
    for (std::size_t which = 0; which < lines.size(); ++which) {
        const moving_platform& platform = *lines[which].platform;
        if (is_set(platform.x_max) || is_set(platform.y_max)) {
            turn_at_bounds(ferries[which], platform);
        } else {
            turn_at_obstacles(ferries, which);
        }
    }
    for (motion& ferry : ferries) ferry.shape = ferry.next();
    return ferries;
}

void timetable::turn_at_bounds(motion& ferry, const moving_platform& platform) {
    const rectangle next = ferry.next();
    const bool out_in_x = is_set(platform.x_min) && (next.x1 < platform.x_min || next.x2 > platform.x_max);
    const bool out_in_y = is_set(platform.y_min) && (next.y1 < platform.y_min || next.y2 > platform.y_max);
    // With a bound at 100, a right edge at 98 and a step of 4, the next edge would be 102. The
    // rebound sets it back to 94, and the move then takes it to 90.
    if (out_in_x || out_in_y) ferry.rebound();
}

void timetable::turn_at_obstacles(moment& ferries, std::size_t which) const {
    motion& ferry = ferries[which];
    const moving_platform& platform = *lines[which].platform;
    for (const solid* obstacle : lines[which].obstacles) {
        // `next()` is worked out anew for each obstacle, so after a rebound the rest are tested
        // against the way back.
        if (footprint(ferry.next()).overlaps(obstacle->footprint)) ferry.rebound();
    }
    for (std::size_t other = 0; other < lines.size(); ++other) {
        const moving_platform& met = *lines[other].platform;
        if (other == which || met.z > platform.z2 || met.z2 < platform.z) continue;
        // The other platform is taken where it stands, not where it is going, and both turn.
        if (!ferry.next().overlaps(ferries[other].shape)) continue;
        ferry.rebound();
        ferries[other].rebound();
    }
}

} // namespace fobby
