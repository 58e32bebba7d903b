#pragma once

#include "gameplay/solids/block.h"

#include <vector>

namespace fobby {

/// A block of earth under grass or snow.
class platform final : public block {
public:
    platform(fobby::game& game, const placement& place);

    void room_start() override;
    void draw(const viewport& view) const override;

    bool snow = false;

private:
    struct face {
        mesh_id shape;
        transform where;
    };

    void place_faces();
    void draw_grass() const;

    std::vector<face> faces;
    transform grass_top;
    mesh baked_model; // the grass that hangs over the edges
};

} // namespace fobby
