#pragma once

#include <chrono>
#include <optional>

namespace fobby {

/// Holds the frame cap by sleeping to a deadline, and measures the frames.
class frame_pacer {
public:
    using clock = std::chrono::steady_clock;
    using seconds = std::chrono::duration<double>;
    using moment = std::chrono::time_point<clock, seconds>;

    void set_cap(int frames_per_second);
    /// 0 when it is not known.
    void set_display_rate(int hertz) { display_rate = hertz; }
    /// For how many of the display's refreshes vertical sync should show each frame; 0 where the cap does not divide
    /// the display's rate, and the deadline alone paces the frames.
    int swap_interval() const;

    void wait_for_next_frame();
    /// When the next frame is due.
    moment due() const { return deadline; }
    /// Measures the frame that ends at `now`, as the next one begins, and sets when the one after is due.
    void begin_frame(clock::time_point now);
    double frame_time() const { return reported_time; }
    int frame_rate() const { return measured_rate > 0 ? measured_rate : cap; }

private:
    double period() const { return 1.0 / cap; }
    void report_frame(double length);
    void count_frame(double length);

    int cap = 60;
    int display_rate = 0;
    std::optional<clock::time_point> frame_start;
    moment deadline;
    double reported_time = period();
    double unreported_time = 0;
    int counted_frames = 0;
    double counted_time = 0;
    int measured_rate = 0;
};

} // namespace fobby
