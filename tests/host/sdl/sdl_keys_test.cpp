/*
 * Checks that key_at turns SDL scancodes, which name a place on the keyboard rather than the
 * letter printed there, into keys, and gives nullopt for a position that has none.
 */
#include "host/sdl/sdl_keys.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace fobby {
namespace {

TEST(sdl_keys, every_key_is_read_by_its_position_from_the_first_of_a_run_to_the_last) {
    // SDL numbers the digits 1 to 9 and then 0, on the main row and the keypad alike, so 0 is
    // listed apart: an offset counted up from 0 would miss it. The keypad's period comes right
    // after its 0 and shows that the run ends there.
    const std::pair<SDL_Scancode, std::optional<key>> positions[] = {
        {SDL_SCANCODE_A, key::a},
        {SDL_SCANCODE_Z, key::z},
        {SDL_SCANCODE_0, key::digit_0},
        {SDL_SCANCODE_1, key::digit_1},
        {SDL_SCANCODE_9, key::digit_9},
        {SDL_SCANCODE_KP_0, key::keypad_0},
        {SDL_SCANCODE_KP_9, key::keypad_9},
        {SDL_SCANCODE_KP_PERIOD, std::nullopt},
        {SDL_SCANCODE_LEFT, key::left},
        {SDL_SCANCODE_RIGHT, key::right},
        {SDL_SCANCODE_LSHIFT, key::left_shift},
        {SDL_SCANCODE_RSHIFT, key::right_shift},
        {SDL_SCANCODE_ESCAPE, key::escape},
        {SDL_SCANCODE_BACKSPACE, key::backspace},
        {SDL_SCANCODE_RETURN, key::enter},
        {SDL_SCANCODE_KP_ENTER, key::keypad_enter},
        {SDL_SCANCODE_F1, std::nullopt},
    };
    for (const auto& [position, expected] : positions)
        EXPECT_EQ(key_at(position), expected) << SDL_GetScancodeName(position);
}

} // namespace
} // namespace fobby
