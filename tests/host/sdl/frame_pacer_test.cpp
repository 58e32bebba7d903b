#include "host/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fobby {
namespace {

using std::chrono::nanoseconds;
using namespace std::chrono_literals;
using clock = frame_pacer::clock;

constexpr nanoseconds drawing = 5ms;
constexpr std::chrono::seconds a_minute = 60s;

/// A display that refreshes at a steady rate, and a driver that holds a finished frame back until it has shown the
/// one before for as many refreshes as the swap interval asks. The game's next frame begins when the driver lets go.
class display_under_test {
public:
    explicit display_under_test(nanoseconds refresh) : refresh(refresh) {}

    clock::time_point show(clock::time_point drawn, int interval) {
        if (interval == 0) return drawn;
        const nanoseconds earliest = std::max(drawn.time_since_epoch(), last_shown + interval * refresh);
        last_shown = (earliest + refresh - 1ns) / refresh * refresh;
        return clock::time_point(last_shown);
    }

private:
    nanoseconds refresh;
    nanoseconds last_shown{};
};

struct minute {
    std::vector<nanoseconds> shown_for; // from one frame reaching the screen to the next
    double reported_time = 0;           // the frame times the game was told, summed
};

/// A minute of frames, each woken somewhat late, as a busy machine wakes a sleeper.
minute play_a_minute(frame_pacer& pacer, display_under_test& display) {
    std::minstd_rand random(7);
    std::uniform_int_distribution<nanoseconds::rep> oversleep(0, 2'000'000);
    minute played;
    clock::time_point now(1s);
    clock::time_point last_shown = now;
    while (now < clock::time_point(1s + a_minute)) {
        const auto due = std::chrono::time_point_cast<nanoseconds>(pacer.due());
        if (due > now) now = due + nanoseconds(oversleep(random));
        pacer.begin_frame(now);
        played.reported_time += pacer.frame_time();
        const clock::time_point shown = display.show(now + drawing, pacer.swap_interval());
        played.shown_for.push_back(shown - last_shown);
        last_shown = now = shown;
    }
    // The first frame is due at once, before the pacer knows when frames begin.
    played.shown_for.erase(played.shown_for.begin(), played.shown_for.begin() + 2);
    return played;
}

struct paced {
    int cap;
    int display_rate;    // as the system tells it
    nanoseconds refresh; // as the display really goes
    int refreshes_a_frame;
};

void PrintTo(const paced& setting, std::ostream* out) {
    *out << setting.cap << " frames a second on a display that says " << setting.display_rate << " Hz";
}

constexpr nanoseconds at_60 = 16'666'667ns;
constexpr nanoseconds at_59_94 = 16'683'350ns;
constexpr nanoseconds at_120 = 8'333'333ns;

class frame_pacer_under_vertical_sync : public testing::TestWithParam<paced> {};

TEST_P(frame_pacer_under_vertical_sync, shows_every_frame_for_the_same_number_of_refreshes) {
    const paced& setting = GetParam();
    frame_pacer pacer;
    pacer.set_cap(setting.cap);
    pacer.set_display_rate(setting.display_rate);
    // Without vertical sync the display would show frames torn, and drop one whenever the two clocks drift apart.
    ASSERT_EQ(pacer.swap_interval(), setting.refreshes_a_frame);
    display_under_test display(setting.refresh);
    const minute played = play_a_minute(pacer, display);

    std::map<nanoseconds::rep, int> lengths;
    for (const nanoseconds shown : played.shown_for) ++lengths[(shown + setting.refresh / 2) / setting.refresh];
    EXPECT_EQ(lengths, (std::map<nanoseconds::rep, int>{{setting.refreshes_a_frame, played.shown_for.size()}}));
}

INSTANTIATE_TEST_SUITE_P(caps_and_displays, frame_pacer_under_vertical_sync,
                         testing::Values(paced{60, 60, at_60, 1}, paced{30, 60, at_60, 2}, paced{60, 59, at_59_94, 1},
                                         paced{30, 59, at_59_94, 2}, paced{60, 120, at_120, 2},
                                         paced{30, 120, at_120, 4}),
                         [](const testing::TestParamInfo<paced>& setting) {
                             return std::to_string(setting.param.cap) + "_on_" +
                                    std::to_string(setting.param.display_rate) + "_hz";
                         });

TEST(frame_pacer, holds_the_cap_for_a_minute_where_the_display_does_not_pace_and_loses_no_time) {
    for (const auto& [cap, display_rate] : {std::pair{60, 0}, {30, 0}, {60, 144}, {60, 75}, {30, 144}}) {
        frame_pacer pacer;
        pacer.set_cap(cap);
        pacer.set_display_rate(display_rate);
        ASSERT_EQ(pacer.swap_interval(), 0) << cap << " on " << display_rate;
        display_under_test display(at_60);
        const minute played = play_a_minute(pacer, display);

        const double frames_a_minute = cap * std::chrono::duration<double>(a_minute).count();
        EXPECT_NEAR(double(played.shown_for.size()), frames_a_minute, 2) << cap << " on " << display_rate;
        EXPECT_NEAR(played.reported_time, 60, 0.1) << cap << " on " << display_rate;
        const auto [shortest, longest] = std::ranges::minmax(played.shown_for);
        EXPECT_GT(shortest, nanoseconds(std::chrono::seconds(1)) / cap - 2500us) << cap << " on " << display_rate;
        EXPECT_LT(longest, nanoseconds(std::chrono::seconds(1)) / cap + 2500us) << cap << " on " << display_rate;
    }
}

} // namespace
} // namespace fobby
