#pragma once

#include "autopilot/journey.h"

namespace fobby {

/// Gets a pushable block to a place: behind it, along the axis with further to go, and then the same for the other.
class push final : public manoeuvre {
public:
    push(const solid& crate, vec2 place) : crate(crate), place(place) {}

    command decide(const situation& now) override;

private:
    bool begin_leg(const situation& now, const ghost& self);
    command shove(const situation& now, const ghost& self);

    const solid& crate;
    vec2 place;
    std::optional<vec2> way; // of the present leg, one unit long
    std::optional<journey> getting_behind;
    progress_watch progress;
    std::array<bool, 2> axis_is_done{};
};

} // namespace fobby
