#pragma once

#include <atomic>
#include <cstdint>
#include <span>

namespace fobby {

/// The gain of a looped sound, eased. A loop that starts, stops, pauses or changes its gain from one sample to the
/// next clicks, so its gain moves over a few milliseconds instead. The game's thread says where it should go; the
/// sound device's thread moves it there over every buffer it mixes.
class edge_ramp {
public:
    static constexpr int frames = 220; // 5 ms at 44.1 kHz, from silence to full gain

    /// From silence, towards `gain`. Only while the device does not play the sound.
    void reset(double gain = 1) {
        open = true;
        wanted = static_cast<float>(gain);
        now = 0;
    }
    void set_open(bool opened) { open = opened; }
    void set_gain(double gain) { wanted = static_cast<float>(gain); }

    /// On the device's thread: scales interleaved 16-bit frames of `channels` samples.
    void apply(std::span<std::int16_t> samples, int channels);

private:
    std::atomic<bool> open{true};
    std::atomic<float> wanted{1};
    float now = 0; // the gain of the last frame scaled
};

} // namespace fobby
