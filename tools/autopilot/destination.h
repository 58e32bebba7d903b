#pragma once

#include "autopilot/ghost.h"
#include "autopilot/leap.h"
#include "autopilot/route.h"

namespace fobby {

/// Where a step is going: a spot to stand or spring on, or a piece of air to touch.
struct destination {
    /// A spot on a top, or on the bare ground for none.
    static destination on(const solid* top, vec2 spot);
    /// Reached when the feet are between two heights and within `radius` on the plan.
    static destination in_the_air(vec2 centre, double radius, double lowest, double highest);

    vec2 place(const terrain& land, int frames_ahead = 0) const;
    double middle_height() const { return (lowest + highest) / 2; }
    bool is_reached_by(const ghost& traveller) const;
    /// Whether there is any point in waiting for a better moment.
    bool changes() const { return top && (top->travels() || !top->present); }

    const solid* top = nullptr;
    vec2 offset{}; // from the position of `top`, or from the room's corner
    bool is_landing = true;
    double radius = 0;
    double lowest = 0;
    double highest = 0;
};

/// What a route means by a point, to a player whose feet can get as high as `reach`: the highest top there that is not
/// above it. Nothing for a moving thing that is not there.
std::optional<destination> locate(const route_point& point, double reach, const terrain& land);

/// The move that a traveller should wish for in this frame.
vec2 steer(const ghost& traveller, const destination& to);

struct prospect {
    bool arrives = false;
    bool is_direct = false; // the flight itself ends on the spot
    bool is_hindered = false;
    int frames = 0;
    std::optional<foothold> landing; // the first
};

/// What would come of heading straight there from now on, with or without one press of the button now.
prospect foresee(ghost traveller, const destination& to, bool press_jump);

} // namespace fobby
