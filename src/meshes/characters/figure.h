#pragma once

#include "host/mesh_data.h"

// The pieces of the little mushroom that both players are. It faces +x, with the widest ring of its body at z 0.

namespace fobby {

enum class eye_state { open, half_closed, closed };

/// The colours that tell the two characters apart.
struct cap_palette {
    colour rim_foot;
    colour rim_top;
    colour dome;
    colour crown;
    colour spot_edge;
    /// Of a single corner of a single spot.
    colour worn_spot_edge;
    colour spot;
};

mesh_data figure_body();
mesh_data figure_eyes(eye_state state);
mesh_data figure_cap(const cap_palette& palette);
mesh_data figure_spots(const cap_palette& palette);

} // namespace fobby
