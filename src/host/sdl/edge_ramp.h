#pragma once

#include <atomic>
#include <cstdint>
#include <span>

namespace fobby {

/// The gain of a looped sound at its edges. A loop that starts, stops or pauses from one sample to the next clicks, so
/// it opens and closes over a few milliseconds instead. The game's thread says which way it should go; the sound
/// device's thread applies that to every buffer it mixes.
class edge_ramp {
public:
    static constexpr int frames = 220; // 5 ms at 44.1 kHz

    /// From silence. Only while the device does not play the sound.
    void reset() {
        open = true;
        reached = 0;
    }
    void set_open(bool wanted) { open = wanted; }

    /// On the device's thread: scales interleaved 16-bit frames of `channels` samples.
    void apply(std::span<std::int16_t> samples, int channels);

private:
    std::atomic<bool> open{true};
    int reached = 0; // frames into the ramp: 0 is silent, `frames` lets the sound through
};

} // namespace fobby
