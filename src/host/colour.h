#pragma once

#include <cstdint>

namespace fobby {

struct colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const colour&) const = default;
};

/// A colour written as on the web: `rgb(0xff8000)` is orange.
constexpr colour rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

/// A colour from its colour number, which has blue in the high byte and red in the low one.
constexpr colour bgr(std::uint32_t number) {
    const colour swapped = rgb(number);
    return {swapped.blue, swapped.green, swapped.red};
}

/// `from` at amount 0, `to` at amount 1.
constexpr colour merge_colour(colour from, colour to, double amount) {
    const auto channel = [amount](int a, int b) {
        const int doubled = static_cast<int>(2 * (a + (b - a) * amount));
        return static_cast<std::uint8_t>((doubled + 1) / 2);
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

inline constexpr colour white = rgb(0xffffff);
inline constexpr colour black = rgb(0x000000);

} // namespace fobby
