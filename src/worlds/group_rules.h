#pragma once

namespace fobby {

class game;

/// Sets whatever a level gives to every instance of a kind, over what its file said. Random values are new every time.
void apply_group_rules(game& game, int level_number);

} // namespace fobby
