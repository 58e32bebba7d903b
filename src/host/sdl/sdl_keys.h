#pragma once

#include "host/keys.h"

#include <SDL_scancode.h>

#include <optional>

namespace fobby {

/// None for a key that the game does not read.
std::optional<key> key_at(SDL_Scancode position);

} // namespace fobby
