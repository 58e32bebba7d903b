#pragma once

#include <chrono>
#include <optional>

namespace fobby {

/// Holds the frame cap by sleeping to a deadline, and measures the frames.
class frame_pacer {
public:
    void set_cap(int frames_per_second);
    /// 0 when it is not known.
    void set_display_rate(int hertz) { display_rate = hertz; }
    /// Whether every frame can be shown for the same number of the display's own.
    bool suits_vertical_sync() const;

    void wait_for_next_frame();
    double frame_time() const { return reported_time; }
    int frame_rate() const { return measured_rate > 0 ? measured_rate : cap; }

private:
    using clock = std::chrono::steady_clock;
    using seconds = std::chrono::duration<double>;

    double period() const { return 1.0 / cap; }
    void report_frame(double length);
    void count_frame(double length);

    int cap = 60;
    int display_rate = 0;
    std::optional<clock::time_point> frame_start;
    std::chrono::time_point<clock, seconds> deadline;
    double reported_time = period();
    double unreported_time = 0;
    int counted_frames = 0;
    double counted_time = 0;
    int measured_rate = 0;
};

} // namespace fobby
