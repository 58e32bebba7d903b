#include "host/sdl/edge_ramp.h"

#include <algorithm>

namespace fobby {

void edge_ramp::apply(std::span<std::int16_t> samples, int channels) {
    const int step = open ? 1 : -1;
    const auto width = static_cast<std::size_t>(channels);
    for (std::size_t at = 0; at + width <= samples.size(); at += width) {
        if (reached == frames && step > 0) return; // open: the rest goes through as it is
        reached = std::clamp(reached + step, 0, frames);
        for (std::int16_t& sample : samples.subspan(at, width)) {
            sample = static_cast<std::int16_t>(sample * reached / frames);
        }
    }
}

} // namespace fobby
