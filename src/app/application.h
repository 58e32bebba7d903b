#pragma once

#include "core/game.h"

namespace fobby {

/// The game from its logo on. Whoever owns the host begins each frame on it, and then calls `step` and `draw`.
class application {
public:
    explicit application(host& machine);

    void step();
    /// May be left out for any frame.
    void draw();

    fobby::game game;

private:
    void switch_rooms();
};

} // namespace fobby
