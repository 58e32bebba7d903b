#pragma once

#include "core/game.h"

namespace fobby {

/// Something outside a level that the left, right and camera actions turn.
class turntable : public game_object {
public:
    using parent_kinds = kinds<turntable>;
    using game_object::game_object;

    double camera_direction = 0;
};

} // namespace fobby
