#pragma once

#include "gameplay/solids/block.h"

namespace fobby {

/// A slippery, half-transparent block.
class ice final : public block {
public:
    ice(fobby::game& game, const placement& place);

    void room_start() override;

    vec3 centre() const { return {footprint().bounds().centre(), (z + z2) / 2}; }
    void draw_faces(const draw_options& options) const;

    bool top_down = false; // a player underneath is seen from above
    double lower = 0;      // the top is drawn this far below where it is

    // A side is hidden where another block adjoins it.
    bool n = true;
    bool south = true;
    bool e = true;
    bool w = true;

private:
    transform my_matrix;
};

} // namespace fobby
