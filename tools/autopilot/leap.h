#pragma once

#include "autopilot/terrain.h"

namespace fobby {

/// What a flight begins or ends on, where it is at that moment.
struct foothold {
    static foothold on(const solid* top, const terrain& land, int frames_ahead = 0);

    std::optional<rectangle> shape; // the bare ground has none
    double z = 0;
};

/// A flight as a level's designer measures it, in whole units.
struct leap {
    leap(const foothold& from, const foothold& to);

    /// The most that a level should ask a player to jump at this rise. Perfect timing clears a good deal more.
    int widest_fair_gap() const;
    bool is_fair() const { return gap <= widest_fair_gap(); }

    int gap; // between the two footprints
    int rise;
};

} // namespace fobby
