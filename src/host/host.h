#pragma once

#include "host/android_extension.h"
#include "host/audio.h"
#include "host/file_store.h"
#include "host/input_devices.h"
#include "host/platform.h"
#include "host/renderer.h"
#include "host/window.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fobby {

/// All that the game asks of a machine. Time, randomness and input come from here alone.
class host {
public:
    virtual ~host() = default;

    /// Waits until the next frame is due, then gathers its input.
    virtual void begin_frame() = 0;
    virtual void set_frame_cap(int frames_per_second) = 0;
    /// How long the last frame took, in seconds.
    virtual double frame_time() const = 0;
    /// As measured over the last second or so; the cap until there is a measure.
    virtual int frame_rate() const = 0;
    virtual std::uint64_t random_seed() const = 0;

    virtual fobby::window& window() = 0;
    virtual fobby::renderer& renderer() = 0;
    virtual audio_output& audio() = 0;
    virtual file_store& saves() = 0;
    virtual android_extension& android() = 0;

    /// An asset by its path under the assets folder, such as "levels/level_1_1.toml".
    virtual std::optional<std::string> read_asset(std::string_view asset) const = 0;

    void quit() { running = false; }
    /// Ends the program over something that it cannot do without. The first reason is the one told.
    void fail(std::string reason) {
        if (first_failure.empty()) first_failure = std::move(reason);
        quit();
    }

    bool is_running() const { return running; }
    const std::string& failure() const { return first_failure; }

    platform_info platform;
    input_devices devices;

private:
    bool running = true;
    std::string first_failure;
};

} // namespace fobby
