#pragma once

#include "host/keys.h"

#include <optional>
#include <string>

namespace fobby {

/// Whether SDL knows a key by this name, such as "Return", "W" or "Keypad 4".
bool is_key_name(const std::string& name);

/// None for a key that the game does not read.
std::optional<key> key_named(const std::string& name);

} // namespace fobby
