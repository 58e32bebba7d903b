#pragma once

namespace fobby {

enum class platform_code {
    windows = 0,
    macos = 1,
    ios = 3,
    android = 4,
    linux_desktop = 6,
    windows_phone = 7,
    tizen = 8,
    windows_8 = 9,
    universal_windows = 18,
};

constexpr int system_version(int major, int minor, int patch) {
    return (major << 24) + (minor << 12) + patch;
}

struct platform_info {
    platform_code code = platform_code::linux_desktop;
    int version = system_version(11, 0, 0); // only that of macOS is ever looked at
    bool is_64_bit = true;                  // the older macOS runtime is not
    bool supports_shaders = true;
    bool supports_pads = true;
    bool windows_touchscreen_available = false;
};

} // namespace fobby
