#pragma once

#include <string>

namespace fobby {

class game;

/// What a script may want to know of a game, as one line of JSON.
std::string state_report(const game& game);

} // namespace fobby
