#include "autopilot/destination.h"

#include "gameplay/player_feel.h"

#include <utility>

namespace fobby {
namespace {

constexpr double arrival_radius = 4; // more than the longest stride, so that nobody slows down to arrive
constexpr double passing_radius = 12;
constexpr double passing_height = 18;
constexpr double height_slack = 4; // a route may be this far out when it names a top by its height
constexpr double pinpoint = 0.5;
constexpr double firm_margin = 1.5; // a landing on less than this is not planned for
constexpr double horizon = 12;      // seconds

/// The nearest place to a point, within a body's width, where no wall is in a player's way.
std::optional<vec2> standing_room(vec2 point, double z, const terrain& land) {
    const solid_list around = land.near(point, point, 4 * half_width);
    const auto is_free = [&](vec2 place) {
        return std::ranges::none_of(around, [&](const solid* other) {
            return !other->travels() && other->blocks(z) && land.covers(*other, place, half_width + pinpoint);
        });
    };
    for (int away = 0; away < 2 * half_width; ++away) {
        for (const double direction : {0, 90, 180, 270, 45, 135, 225, 315}) {
            if (is_free(point + along(direction, away))) return point + along(direction, away);
        }
    }
    return std::nullopt;
}

bool is_buried(double z, const solid_list& here) {
    return std::ranges::any_of(here, [&](const solid* other) { return other && other->bottom <= z && other->top > z; });
}

/// The places to stand at a point, from the lowest up.
std::vector<destination> storeys_at(vec2 point, const terrain& land) {
    solid_list tops = land.near(point, point, pinpoint);
    std::erase_if(tops, [&](const solid* one) {
        return one->travels() || one->made_of == material::stem || !land.covers(*one, point, pinpoint);
    });
    tops.insert(tops.begin(), nullptr);
    std::ranges::stable_sort(tops, {}, top_of);

    std::vector<destination> storeys;
    for (const solid* top : tops) {
        if (is_buried(top_of(top), tops)) continue;
        const bool is_crate = top && top->made_of == material::crate;
        const auto spot = is_crate ? top->object->position() : standing_room(point, top_of(top), land);
        if (spot) storeys.push_back(destination::on(top, *spot));
    }
    return storeys;
}

/// A point well inside where it began means that part of it; any other, its middle.
std::optional<destination> aboard(vec2 point, const terrain& land) {
    const solid* mover = land.mover_from(point);
    if (!mover) return std::nullopt;
    const rectangle deck = mover->footprint.bounds();
    const vec2 spot = point - mover->origin + mover->object->position();
    return destination::on(mover, deck.grown(-arrival_radius).contains(spot) ? spot : deck.centre());
}

/// Whether a move would take a rising traveller under or against the very thing that it means to come down on.
bool comes_too_soon(const ghost& traveller, const destination& to, vec2 move) {
    if (!to.top || !traveller.is_rising() || traveller.z >= std::min(to.top->top, traveller.apex() - 1)) return false;
    const terrain& land = *traveller.land;
    const vec2 stride = along(point_direction({}, move), arrival_radius * land.lag());
    return land.covers(*to.top, traveller.next_place() + stride, half_width, traveller.frame + 2);
}

vec2 free_course(const ghost& traveller, const destination& to) {
    const bool must_lead = to.top && to.top->travels() && !traveller.is_grounded();
    const int frames = must_lead ? std::max(traveller.frames_to_fall_to(to.highest), 1) : 1;
    return to.place(*traveller.land, traveller.frame + frames) - traveller.next_place();
}

/// A flower is carried along a frame later than the platform under it, so its very edge is not to be counted on.
bool is_touch_and_go(const ghost& traveller) {
    const solid* spring = traveller.sprang_from;
    return spring && spring->travels() && !traveller.land->covers(*spring, traveller.at, pinpoint, traveller.frame);
}

bool has_failed(const ghost& traveller, const ghost& before, const destination& to) {
    const bool is_too_low = !traveller.is_rising() && traveller.z < to.lowest;
    const bool has_stopped = traveller.is_grounded() && before.is_grounded() && traveller.at == before.at;
    const bool met_a_ferry = traveller.bumped && traveller.bumped->travels();
    const bool barely_landed = traveller.is_grounded() && !before.is_grounded() && !traveller.stands_by(firm_margin);
    return is_too_low || (has_stopped && traveller.frame > 2) || met_a_ferry || barely_landed || traveller.sprang_from;
}

bool is_direct(const ghost& arrived, const ghost& before, const destination& to) {
    const double miss = point_distance(arrived.at, to.place(*arrived.land, arrived.frame));
    if (!to.is_landing) return arrived.is_rising() || (!arrived.is_grounded() && miss <= half_width);
    return !before.is_grounded() && miss <= arrival_radius;
}

} // namespace

destination destination::on(const solid* top, vec2 spot) {
    const double rim = top && top->made_of == material::flower ? feel::flower_rim : 0;
    return {top, top ? spot - top->object->position() : spot, true, arrival_radius, top_of(top) - rim, top_of(top)};
}

destination destination::in_the_air(vec2 centre, double radius, double lowest, double highest) {
    return {nullptr, centre, false, radius, lowest, highest};
}

vec2 destination::place(const terrain& land, int frames_ahead) const {
    return top ? top->object->position() + offset + land.shift(top, frames_ahead) : offset;
}

bool destination::is_reached_by(const ghost& traveller) const {
    if (top && top->is_spring()) return traveller.sprang_from == top;
    if (is_landing && !traveller.is_grounded()) return false;
    // A neighbouring top that is a little higher may hold the feet off the one that was meant.
    return traveller.z >= lowest && traveller.z <= highest + (is_landing ? height_slack : 0) &&
           point_distance(traveller.at, place(*traveller.land, traveller.frame)) <= radius;
}

std::optional<destination> locate(const route_point& point, double reach, const terrain& land) {
    if (point.moves) return aboard(point.at, land);
    const double limit = point.z ? *point.z + height_slack : reach;
    std::optional<destination> found;
    for (const destination& storey : storeys_at(point.at, land)) {
        if (!found || storey.lowest <= limit) found = storey;
    }
    if (point.z && (!found || std::abs(found->highest - *point.z) > height_slack)) {
        return destination::in_the_air(point.at, passing_radius, *point.z - passing_height, *point.z + passing_height);
    }
    return found && found->highest < player::no_ceiling ? found : destination::on(nullptr, point.at);
}

vec2 steer(const ghost& traveller, const destination& to) {
    const vec2 move = free_course(traveller, to);
    return comes_too_soon(traveller, to, move) ? vec2() : move;
}

prospect foresee(ghost traveller, const destination& to, bool press_jump) {
    prospect seen;
    for (const int most = traveller.land->frames_in(horizon); seen.frames < most; ++seen.frames) {
        const ghost before = traveller;
        const vec2 wish = steer(traveller, to);
        traveller.advance(wish, std::exchange(press_jump, false));
        seen.is_hindered |= traveller.bumped || wish == vec2();
        if (!seen.landing && (traveller.sprang_from || (traveller.is_grounded() && !before.is_grounded()))) {
            const solid* top = traveller.sprang_from ? traveller.sprang_from : traveller.under;
            seen.landing = foothold::on(top, *traveller.land, traveller.frame);
        }
        if (to.is_reached_by(traveller)) {
            seen.arrives = !is_touch_and_go(traveller);
            seen.is_direct = is_direct(traveller, before, to);
            break;
        }
        if (has_failed(traveller, before, to)) break;
    }
    return seen;
}

} // namespace fobby
