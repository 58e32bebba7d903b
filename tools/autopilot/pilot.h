#pragma once

#include "autopilot/flight_log.h"
#include "autopilot/manoeuvre.h"

namespace fobby {

/// Takes one player through their steps of a route.
class pilot {
public:
    /// Everything given must outlive it. It adds a line to `trace` for each step and each flight.
    pilot(const player& me, const route& plan, const terrain& land, std::vector<std::string>& trace);

    /// What to do with the pad in the next frame. A failure names the step and says where the player is.
    command decide(const pilot* partner);
    bool has_finished() const { return next == steps.size(); }

    const player& me;

private:
    command carry_on(const situation& now, const pilot* partner);
    bool meeting_is_over(const pilot* partner) const;
    std::string name_of_step() const;
    void note(const std::string& what);

    const route& plan;
    const route_steps& steps;
    const terrain& land;
    std::vector<std::string>& trace;

    std::size_t next = 0;
    std::unique_ptr<manoeuvre> under_way;
    int frames_in_step = 0;
    int meetings_reached = 0;
    flight_log flights;
};

/// With two decimals.
std::string format_seconds(double seconds);

} // namespace fobby
