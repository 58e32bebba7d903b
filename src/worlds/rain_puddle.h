#pragma once

#include "core/game.h"

namespace fobby {

/// A sheet of water on the ground, which splashes under a player's feet.
class rain_puddle final : public game_body {
public:
    rain_puddle(fobby::game& game, const placement& place);

    void room_start() override;
    void draw(const viewport& view) const override;

    double z = 0;

private:
    transform my_matrix;
};

} // namespace fobby
