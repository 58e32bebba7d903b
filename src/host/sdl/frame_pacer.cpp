#include "host/sdl/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace fobby {
namespace {

/// Under vertical sync the deadline runs a shade fast, so that the display sets the pace and no frame is dropped.
constexpr double synced_period_share = 0.996;
constexpr double shortest_period_share = 0.5;
constexpr double jitter_share = 0.25;
constexpr double jitter_spread = 16; // in frames

} // namespace

void frame_pacer::set_cap(int frames_per_second) {
    if (frames_per_second == cap) return;
    cap = std::max(frames_per_second, 1);
    measured_rate = counted_frames = 0;
    counted_time = unreported_time = 0;
}

/// A frame shown for one refresh where it should be shown for two would come early, and motion would stutter.
int frame_pacer::swap_interval() const {
    if (display_rate <= 0) return 0;
    // A 59.94 Hz display may call itself 59.
    for (const int hertz : {display_rate, display_rate + 1}) {
        if (hertz % cap == 0) return hertz / cap;
    }
    return 0;
}

void frame_pacer::wait_for_next_frame() {
    std::this_thread::sleep_until(deadline);
    begin_frame(clock::now());
}

void frame_pacer::begin_frame(clock::time_point now) {
    if (frame_start) {
        const double length = seconds(now - *frame_start).count();
        report_frame(length);
        count_frame(length);
    }
    frame_start = now;

    const seconds step(period() * (swap_interval() > 0 ? synced_period_share : 1));
    const bool fell_behind = now - deadline > step * shortest_period_share;
    if (fell_behind) deadline = now;
    deadline += step;
}

/// Frames are shown more evenly than they are woken, so small differences are spread out. No time is lost by it.
void frame_pacer::report_frame(double length) {
    const double lateness = length - period();
    unreported_time += lateness;
    const double due = std::abs(lateness) < period() * jitter_share ? unreported_time / jitter_spread : lateness;
    unreported_time -= due;
    reported_time = period() + due;
}

void frame_pacer::count_frame(double length) {
    ++counted_frames;
    counted_time += length;
    if (counted_time < 1) return;
    measured_rate = std::max(1, static_cast<int>(std::lround(counted_frames / counted_time)));
    counted_frames = 0;
    counted_time = 0;
}

} // namespace fobby
