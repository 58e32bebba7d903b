#pragma once

#include "autopilot/leap.h"

namespace fobby {

/// Watches one player's take-offs and landings.
class flight_log {
public:
    /// For every frame of play. Describes the jump, bounce or hop that has just ended, if one has.
    std::optional<std::string> watch(const player& me, const terrain& land);

    const solid* sprang_from = nullptr; // in the last frame

private:
    static const solid* find_spring(const player& me, const terrain& land, const solid_list& around);
    std::string describe_flight(const foothold& landing) const;

    foothold last_foothold;
    std::string_view flight; // empty on the ground, and in a fall or a glide
    bool was_rising = false;
    double last_z_jump = 0;
};

} // namespace fobby
