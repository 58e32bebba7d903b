#pragma once

#include "host/scripted/scripted_parts.h"

namespace fobby {

struct scripted_setup {
    platform_info platform;
    int fps = 60; // every frame takes this long, whatever cap the game sets; 0 follows the cap
    std::uint64_t seed = 1;
    std::string assets_folder;
    renderer* real_renderer = nullptr; // these two must outlive the host
    file_store* real_saves = nullptr;
};

/// A machine that tests and the developer tool control, posing as any platform. No frame waits.
class scripted_host final : public host {
public:
    explicit scripted_host(scripted_setup wanted = {});

    void begin_frame() override;
    void set_frame_cap(int frames_per_second) override { frame_cap = frames_per_second; }
    double frame_time() const override { return 1.0 / frame_rate(); }
    int frame_rate() const override { return setup.fps > 0 ? setup.fps : frame_cap; }
    std::uint64_t random_seed() const override { return setup.seed; }

    fobby::window& window() override { return screen; }
    fobby::renderer& renderer() override { return setup.real_renderer ? *setup.real_renderer : blind; }
    audio_output& audio() override { return speaker; }
    file_store& saves() override { return setup.real_saves ? *setup.real_saves : memory; }
    android_extension& android() override { return platform.code == platform_code::android ? extension : absent; }
    std::optional<std::string> read_asset(std::string_view asset) const override;

    /// Plugs an ordinary pad into a slot.
    void connect_pad(int slot, pad_identity who = {"Scripted Gamepad", 17, 4});
    /// Moves a button of an ordinary pad, under the code that this platform knows it by.
    void report_pad_button(int slot, pad_code code, bool down);

    scripted_window screen;
    scripted_audio speaker;
    memory_store memory;
    blind_renderer blind;
    scripted_android extension{devices};
    std::map<std::string, std::string, std::less<>> assets; // found before those of the assets folder
    int frame_cap = 60;

private:
    scripted_setup setup;
    android_extension absent;
};

} // namespace fobby
