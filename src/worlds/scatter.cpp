/*
 * Turns a scatter into placed instances by trial and error. A generator seeded from the scatter
 * itself draws a candidate, whose footprint is then tested against the room's solids and those
 * still to come. One that fits takes the height of the ground beneath it and joins the result; the
 * others are dropped. The room is only read, so the same inputs give the same instances.
 */
#include "worlds/scatter.h"

#include "gameplay/mechanisms/crumbling_rock.h"
#include "gameplay/mechanisms/moving_platform.h"
#include "gameplay/solids/big_tree.h"
#include "gameplay/solids/ice.h"
#include "gameplay/solids/platform.h"
#include "gameplay/solids/snow_wall.h"
#include "gameplay/solids/stick.h"
#include "gameplay/solids/wall.h"

#include <algorithm>

namespace fobby {
namespace {

constexpr int tries_for_each = 30;
constexpr double headroom = 16; // ice that is this far up is a roof

/// Two scatters that differ in kind or in place come out differently even with the same seed.
std::uint64_t seed_of(const scatter& strewn) {
    // Order counts, since each step multiplies what came before, and unsigned arithmetic simply
    // wraps. Edges are rounded, so an area moved from 10.1 to 10.3 keeps its seed.
    constexpr std::uint64_t stride = 1000003;
    std::uint64_t seed = strewn.seed;
    for (const char letter : strewn.pattern.kind->name) seed = seed * stride + letter;
    for (const double edge : {strewn.area.x1, strewn.area.y1}) seed = seed * stride + std::llround(edge);
    return seed;
}

vec2 random_point(const scatter& strewn, random_source& random) {
    const rectangle& area = strewn.area;
    if (!strewn.round) return {random.between(area.x1, area.x2), random.between(area.y1, area.y2)};
    const double direction = random.below(360);
    // The square root spreads the points evenly: a draw of 0.25 lands at half the radius, and a
    // quarter of the disc lies within that. The radius comes from the width alone.
    return area.centre() + along(direction, area.width() / 2 * std::sqrt(random.below(1)));
}

placed random_instance(const scatter& strewn, random_source& random) {
    placed one = strewn.pattern;
    const vec2 point = random_point(strewn, random);
    one.set(field::x, point.x);
    one.set(field::y, point.y);
    for (const varied_field& each : strewn.varied) one.set(each.which, random.between(each.low, each.high));
    return one;
}

template <class... Solids>
bool meets(const footprint& foot, const room& among) {
    const auto is_met = [&](const body& solid) { return foot.overlaps(solid.footprint()); };
    return (std::ranges::any_of(among.all<Solids>(), is_met) || ...);
}

bool is_in_the_way(const footprint& foot, double ground, const room& among, std::span<const footprint> to_come) {
    const auto freezes = [&](const ice& sheet) {
        // With the ground at 0, ice from 10 to 30 is in the way, ice from 16 up is a roof, and ice
        // whose top is at 0 lies underfoot.
        return sheet.z < ground + headroom && sheet.z2 > ground && foot.overlaps(sheet.footprint());
    };
    return meets<wall, snow_bank, big_tree, stick, crumbling_rock, moving_platform>(foot, among) ||
           std::ranges::any_of(among.all<ice>(), freezes) ||
           std::ranges::any_of(to_come, [&](const footprint& solid) { return foot.overlaps(solid); });
}

const platform* highest_under(const footprint& foot, const room& among) {
    const platform* highest = nullptr;
    for (const platform& each : among.all<platform>()) {
        if ((!highest || each.z2 > highest->z2) && foot.overlaps(each.footprint())) highest = &each;
    }
    return highest;
}

bool carries_all_of(const platform& support, const footprint& foot) {
    const rectangle top = support.footprint().bounds();
    return std::ranges::all_of(foot.corners(), [&](vec2 corner) { return top.contains(corner); });
}

/// The height that it can stand at, if it can stand there at all.
std::optional<double> ground_for(const placed& one, bool on_solids, const room& among,
                                 std::span<const footprint> to_come) {
    const footprint foot = footprint_of(one, *one.kind->foot);
    const platform* support = highest_under(foot, among);
    // A platform under any part of the foot counts, so an instance that would hang over its edge
    // is refused, not put on the ground.
    if (support && !(on_solids && carries_all_of(*support, foot))) return std::nullopt;
    const double ground = support ? support->z2 : 0;
    return is_in_the_way(foot, ground, among, to_come) ? std::nullopt : std::optional(ground);
}

} // namespace

footprint footprint_of(const placed& one, const footprint_shape& shape) {
    const placement place = one.place();
    const rectangle& box = shape.box;
    const rectangle scaled{box.x1 * place.x_scale, box.y1 * place.y_scale, box.x2 * place.x_scale,
                           box.y2 * place.y_scale};
    // The bounds of the turned box, not the box itself: 10 by 10 at 45 degrees takes up about 14.1
    // by 14.1.
    return footprint(footprint(scaled, place.angle, {place.x, place.y}).bounds());
}

std::vector<placed> strew(const scatter& strewn, const room& among, std::span<const footprint> to_come) {
    random_source random(seed_of(strewn));
    std::vector<placed> found;
    // All instances share the tries: a count of 10 allows 300 in total.
    for (int tries = strewn.count * tries_for_each; tries > 0 && std::ssize(found) < strewn.count; --tries) {
        placed one = random_instance(strewn, random);
        const std::optional<double> ground = ground_for(one, strewn.on_solids, among, to_come);
        if (!ground) continue;
        // The instance's own height counts from the ground: 5 on a platform whose top is at 32
        // gives 37.
        one.set(field::z, *ground + one[field::z].value_or(0));
        found.push_back(one);
    }
    return found;
}

} // namespace fobby
