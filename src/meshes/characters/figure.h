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

// The figure is listed in the order it was first modelled in, which takes the body and the cap in more than one go.

struct body_pieces {
    /// The +y side, but for where its cheek turns into the flank.
    mesh_data near_side;
    mesh_data rest;
};

struct cap_pieces {
    /// The sectors on either side of each notch, and one more.
    mesh_data early_sectors;
    mesh_data notches;
    mesh_data other_sectors;
};

body_pieces figure_body();
mesh_data figure_eyes(eye_state state);
cap_pieces figure_cap(const cap_palette& palette);
mesh_data figure_spots(const cap_palette& palette);

} // namespace fobby
