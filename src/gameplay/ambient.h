#pragma once

namespace fobby {

class game;

/// Whether weather, creatures and the like stand still: under the pause menu, a model's dialog and the banner. They
/// carry on behind a level's opening and closing dialogs, which show the place off.
bool ambient_frozen(const game& game);

} // namespace fobby
