/*
 * Turns SDL's scancodes, which tell a key's place on the keyboard and not the letter printed on
 * it, into the game's keys by searching a short table of runs.
 */
#include "host/sdl/sdl_keys.h"

namespace fobby {
namespace {

/// Keys that follow one another both in SDL's numbering and in ours.
struct key_run {
    SDL_Scancode first_position;
    key first_key;
    int length = 1;
};

// SDL numbers 0 after 9, in the top row and on the keypad alike, so each zero needs a row of its
// own.
constexpr key_run key_runs[] = {
    {SDL_SCANCODE_A, key::a, 26},
    {SDL_SCANCODE_0, key::digit_0},
    {SDL_SCANCODE_1, key::digit_1, 9},
    {SDL_SCANCODE_KP_0, key::keypad_0},
    {SDL_SCANCODE_KP_1, key::keypad_1, 9},
    {SDL_SCANCODE_KP_PLUS, key::keypad_plus},
    {SDL_SCANCODE_KP_MINUS, key::keypad_minus},
    {SDL_SCANCODE_KP_ENTER, key::keypad_enter},
    {SDL_SCANCODE_LEFT, key::left},
    {SDL_SCANCODE_UP, key::up},
    {SDL_SCANCODE_RIGHT, key::right},
    {SDL_SCANCODE_DOWN, key::down},
    {SDL_SCANCODE_SPACE, key::space},
    {SDL_SCANCODE_RETURN, key::enter},
    {SDL_SCANCODE_TAB, key::tab},
    {SDL_SCANCODE_LSHIFT, key::left_shift},
    {SDL_SCANCODE_RSHIFT, key::right_shift},
    {SDL_SCANCODE_ESCAPE, key::escape},
    {SDL_SCANCODE_BACKSPACE, key::backspace},
    {SDL_SCANCODE_PAUSE, key::pause},
    {SDL_SCANCODE_AC_BACK, key::system_back},
    {SDL_SCANCODE_MENU, key::system_menu},
};

} // namespace

std::optional<key> key_at(SDL_Scancode position) {
    for (const key_run& run : key_runs) {
        // SDL_SCANCODE_C is 2 steps past A, within that run's 26, and gives the key 2 after
        // key::a. A position before the run gives negative steps and is passed over.
        const int steps = position - run.first_position;
        if (steps >= 0 && steps < run.length) return key_after(run.first_key, steps);
    }
    return std::nullopt;
}

} // namespace fobby
