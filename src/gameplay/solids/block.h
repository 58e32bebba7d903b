#pragma once

#include "gameplay/world_object.h"

namespace fobby {

/// The side of a block at scale 1.
inline constexpr double tile = 16;
inline constexpr footprint_shape tile_from_corner = footprint_shape::from_corner(tile, tile);

/// An object that fills its footprint from `z` up to `z2`.
class block : public world_object {
public:
    block(fobby::game& game, const placement& place, footprint_shape shape, double top, swept when = swept::never)
        : world_object(game, place, shape, when, sweep_test::block), z2(top) {}

    double top() const { return z2; }
    /// Standing on it, or touching its underside, is not being level with it.
    bool is_level_with(double other_z, double other_z2) const { return z < other_z2 && z2 > other_z; }

    double z2;

protected:
    /// Stretches a mesh of the given height over the block.
    transform filled_by(double mesh_height) const {
        return transform().scale(x_scale, y_scale, (z2 - z) / mesh_height).turn_z(angle).move(base());
    }
};

} // namespace fobby
