#pragma once

namespace fobby {

/// The keys that the game reads, by their physical position.
// clang-format off
enum class key {
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit_0, digit_1, digit_2, digit_3, digit_4, digit_5, digit_6, digit_7, digit_8, digit_9,
    keypad_0, keypad_1, keypad_2, keypad_3, keypad_4, keypad_5, keypad_6, keypad_7, keypad_8, keypad_9,
    keypad_plus, keypad_minus, keypad_enter,
    left, up, right, down,
    space, enter, tab, left_shift, right_shift, escape, backspace, pause,
    system_back, system_menu, // Android's own
};
// clang-format on

inline constexpr int key_count = static_cast<int>(key::system_menu) + 1;

/// The key `steps` places after `first` in its run of letters or digits.
constexpr key key_after(key first, int steps) {
    return static_cast<key>(static_cast<int>(first) + steps);
}

} // namespace fobby
