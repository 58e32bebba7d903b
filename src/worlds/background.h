#pragma once

#include "core/game.h"

namespace fobby {

/// The sky: two colours that blend from the top of the screen to its bottom, behind everything.
class background final : public game_object {
public:
    explicit background(fobby::game& game);

    void draw_before(const viewport& view) const override;

private:
    mesh sky_quad; // a unit square, so that it fits a screen of any size
};

} // namespace fobby
