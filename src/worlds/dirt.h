#pragma once

#include "gameplay/world_object.h"

namespace fobby {

/// A patch of bare earth.
class dirt final : public world_object {
public:
    static constexpr footprint_shape patch = footprint_shape::from_corner(32, 32);

    dirt(fobby::game& game, const placement& place);

    void room_start() override;
    void draw(const viewport& view) const override;

    bool is_round = false;

private:
    int layer = 0; // how many patches lie under it
    transform my_matrix;
};

} // namespace fobby
