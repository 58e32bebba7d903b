#pragma once

namespace fobby {

class game;

/// The visibility sweep: hides from each viewport the objects that its camera cannot see.
void deactivate_far_away_objects(game& game);

} // namespace fobby
