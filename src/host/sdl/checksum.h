#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace fobby {

/// Where a checksum of no bytes at all starts, to be carried on over more of them.
constexpr std::uint64_t checksum_start = 0xcbf29ce484222325;

/// FNV-1a: enough to tell files apart, not to stand against someone set on making two alike.
inline std::uint64_t checksum_of(std::string_view bytes, std::uint64_t sum = checksum_start) {
    for (const unsigned char byte : bytes) sum = (sum ^ byte) * 0x100000001b3;
    return sum;
}

/// A file name made of a checksum, in sixteen hexadecimal digits, and `ending`.
inline std::string checksum_name(std::uint64_t sum, std::string_view ending) {
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), sum, 16).ptr;
    std::string name(digits.end() - end, '0');
    return name.append(digits.begin(), end).append(ending);
}

} // namespace fobby
