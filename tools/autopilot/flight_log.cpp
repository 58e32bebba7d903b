/*
 * Follows a player frame by frame and puts each flight into words when it ends. watch() compares
 * the rise with that of the frame before to notice a launch, and remembers the last foothold to
 * measure from. It must therefore see each frame in turn, for the same player.
 */
#include "autopilot/flight_log.h"

namespace fobby {
namespace {

constexpr double spring_slack = 8; // a spring throws a player who is beside or just above it

} // namespace

std::optional<std::string> flight_log::watch(const player& me, const terrain& land) {
    const solid_list around = land.near(me.position(), me.position(), half_width + spring_slack);
    const bool is_rising = me.jump_or_fall == vertical_phase::rising;
    // A player thrown up again while still rising shows no change of phase, but z_jump starts
    // afresh: 5 after 30 is a new launch.
    const bool is_launched = is_rising && (!was_rising || me.z_jump <= last_z_jump);
    sprang_from = is_launched && me.boost != 0 ? find_spring(me, land, around) : nullptr;
    was_rising = is_rising;
    last_z_jump = me.z_jump;

    std::optional<std::string> ended;
    if (sprang_from || !me.jumping) {
        const solid* under = sprang_from ? sprang_from : land.support(around, me.feet());
        const foothold here = foothold::on(under, land);
        // Has to come before the two lines below, which overwrite the take-off spot and the kind
        // of flight. A spring ends one flight and starts the next in the same frame.
        if (!flight.empty()) ended = describe_flight(here);
        last_foothold = here;
        flight = !sprang_from ? "" : sprang_from->made_of == material::flower ? "bounce" : "hop";
    } else if (me.parachute_mode || me.current_teleporter) {
        // Forgetting the flight keeps its landing from being reported as a jump.
        flight = "";
    } else if (is_launched) {
        flight = "jump";
    }
    return ended;
}

const solid* flight_log::find_spring(const player& me, const terrain& land, const solid_list& around) {
    const solid* best = nullptr;
    const auto distance = [&](const solid* one) { return distance_between(me.position(), one->footprint.bounds()); };
    for (const solid* each : around) {
        const bool has_just_fired = each->made_of == material::flower || (each->is_spring() && !each->present);
        // z less z_jump is the height of the take-off: 50 less 6 is 44, near enough to a top at
        // 40. A spring other than a flower counts only once it is no longer present.
        if (!has_just_fired || std::abs(me.z - me.z_jump - each->top) > spring_slack) continue;
        if (land.covers(*each, me.position(), half_width + spring_slack) &&
            (!best || distance(each) < distance(best))) {
            best = each;
        }
    }
    return best;
}

std::string flight_log::describe_flight(const foothold& landing) const {
    const leap made(last_foothold, landing);
    std::string text =
        std::string(flight) + ": gap " + std::to_string(made.gap) + ", rise " + std::to_string(made.rise);
    if (flight != "jump" || made.is_fair()) return text;
    return text + " TOO WIDE, ask for at most " + std::to_string(made.widest_fair_gap());
}

} // namespace fobby
