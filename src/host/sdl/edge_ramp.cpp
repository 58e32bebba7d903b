#include "host/sdl/edge_ramp.h"

#include <cmath>

namespace fobby {

void edge_ramp::apply(std::span<std::int16_t> samples, int channels) {
    constexpr float most_per_frame = 1.0F / frames;
    const float target = open ? wanted.load() : 0;
    const auto width = static_cast<std::size_t>(channels);
    for (std::size_t at = 0; at + width <= samples.size(); at += width) {
        if (now == target && now == 1) return; // the rest goes through as it is
        const float gap = target - now;
        // The last step lands on the target, however the steps before it were rounded.
        now = std::abs(gap) <= most_per_frame * 1.001F ? target : now + std::copysign(most_per_frame, gap);
        for (std::int16_t& sample : samples.subspan(at, width)) {
            sample = static_cast<std::int16_t>(static_cast<float>(sample) * now);
        }
    }
}

} // namespace fobby
