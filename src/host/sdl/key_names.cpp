/*
 * Both lookups go through the scancode that SDL finds for the name, ignoring case; an unknown name
 * gives SDL_SCANCODE_UNKNOWN.
 */
#include "host/sdl/key_names.h"

#include "host/sdl/sdl_keys.h"

#include <SDL_keyboard.h>

namespace fobby {

bool is_key_name(const std::string& name) {
    return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

std::optional<key> key_named(const std::string& name) {
    return key_at(SDL_GetScancodeFromName(name.c_str()));
}

} // namespace fobby
