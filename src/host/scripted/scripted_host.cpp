/*
 * Runs a machine without a clock: each frame publishes the input reported so far and moves the
 * sound on by one frame time. Assets are looked up in memory before the folder on disk, and pad
 * buttons are translated to the codes of the platform being posed as.
 */
#include "host/scripted/scripted_host.h"

#include <fstream>
#include <sstream>

namespace fobby {
namespace {

/// Some platforms report Select under the pad's own number only.
pad_code raw_select(const platform_info& platform) {
    switch (platform.code) {
    case platform_code::linux_desktop: return 16;
    case platform_code::macos: return platform.is_64_bit ? 16 : pad_absent;
    case platform_code::android: return 27;
    default: return pad_absent;
    }
}

} // namespace

scripted_host::scripted_host(scripted_setup wanted) : setup(std::move(wanted)) {
    // Read from `setup`, since `wanted` has already been moved from.
    platform = setup.platform;
}

void scripted_host::begin_frame() {
    devices.begin_frame();
    speaker.advance(frame_time());
}

std::optional<std::string> scripted_host::read_asset(std::string_view asset) const {
    if (const auto found = assets.find(asset); found != assets.end()) return found->second;
    const std::ifstream file(setup.assets_folder + "/" + std::string(asset), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// Replaces a pad that is already in the slot; a slot out of range throws.
void scripted_host::connect_pad(int slot, pad_identity who) {
    devices.pads.at(slot).connect(std::move(who));
}

// On Linux `pad_select` is reported as 16, on Windows as itself. Without a connected pad the
// report is dropped.
void scripted_host::report_pad_button(int slot, pad_code code, bool down) {
    const pad_code raw = code == pad_select ? raw_select(platform) : pad_absent;
    devices.pads.at(slot).report_button(raw != pad_absent ? raw : code, down ? 1 : 0);
}

} // namespace fobby
