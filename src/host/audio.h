#pragma once

#include <string_view>

namespace fobby {

/// One playing of a sound. A number is never used twice, so a stale one is harmless.
enum class voice { none = 0 };

struct playback {
    bool looped = false;
    bool streamed = false; // music; starting one ends the streamed voice before it
    double gain = 1;
};

/// The loudspeaker. Groups and fades are the game's business.
class audio_output {
public:
    virtual ~audio_output() = default;

    /// Readies an effect, so that its first playing does not wait for the disk.
    virtual void preload(std::string_view asset) = 0;
    /// `voice::none` when it cannot be played.
    virtual voice start(std::string_view asset, const playback& how) = 0;
    virtual void stop(voice which) = 0;
    virtual void set_paused(voice which, bool paused) = 0;
    virtual void set_gain(voice which, double gain) = 0;
    /// A paused voice counts as playing.
    virtual bool is_playing(voice which) const = 0;
};

} // namespace fobby
