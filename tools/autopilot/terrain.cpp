/*
 * Lists a level's solids once, refreshes those that can change on every frame, and answers
 * questions about them from that list. The constructor fills the list completely before it
 * schedules the moving platforms, because the timetable and the lists handed out hold pointers
 * into it. After that it must not grow. Where a moving solid will be comes from the timetable,
 * which `catch_up` keeps in step with play.
 */
#include "autopilot/terrain.h"

#include "gameplay/mechanisms/bouncy_flower.h"
#include "gameplay/mechanisms/crumbling_rock.h"
#include "gameplay/mechanisms/daisy.h"
#include "gameplay/mechanisms/flower_stem.h"
#include "gameplay/mechanisms/moving_platform.h"
#include "gameplay/mechanisms/pushable_block.h"
#include "gameplay/solids/big_tree.h"
#include "gameplay/solids/ice.h"
#include "gameplay/solids/platform.h"
#include "gameplay/solids/snow_wall.h"
#include "gameplay/solids/stick.h"
#include "gameplay/solids/wall.h"

namespace fobby {
namespace {

// For things without a top: they block at any height, and feet are never high enough to stand on
// them.
constexpr double endless = 1e6;
constexpr double naming_slack = 16; // a route may be this far out when it names a thing by its place

// A flower has no thickness, only a height to land on. Its test comes first, or the branch for
// things with a `top()` would stretch it down to its z.
template <class Kind>
std::pair<double, double> heights_of(const Kind& thing) {
    if constexpr (std::is_base_of_v<flower, Kind>) {
        return {thing.top(), thing.top()};
    } else if constexpr (requires { thing.top(); }) {
        return {thing.z, thing.top()};
    } else {
        return {-endless, endless};
    }
}

// The casts rely on the constructor giving the materials daisy and rock to one kind each.
// Trembling adds up while a daisy shakes and starts from 0 when it stops. Heights are not read
// again.
void look_again_at(solid& changing, double lag) {
    if (changing.made_of == material::daisy) {
        const auto& head = static_cast<const daisy&>(*changing.object);
        changing.present = head.is_solid();
        changing.trembled = head.shaking ? changing.trembled + lag : 0;
    } else if (changing.made_of == material::rock) {
        changing.present = !static_cast<const crumbling_rock&>(*changing.object).is_crumbled;
    }
    if (changing.travels() || changing.made_of == material::crate) changing.footprint = changing.object->footprint();
}

} // namespace

terrain::terrain(const fobby::game& game) : game(game) {
    survey<snow_bank>("snow wall", material::fixed);
    survey<stick>("stick", material::log);
    survey<big_tree>("big tree", material::fixed);
    survey<flower_stem>("flower stem", material::stem);
    survey<daisy>("daisy", material::daisy);
    survey<bouncy_flower>("bouncy flower", material::flower);
    survey<crumbling_rock>("crumbling rock", material::rock);
    survey<moving_platform>("moving platform", material::ferry);
    survey<pushable_block>("pushable block", material::crate);
    survey<ice>("ice", material::ice);
    survey<platform>("platform", material::fixed);
    survey<wall>("wall", material::fixed);

    // Only after the last survey: scheduling keeps pointers into `solids`, which a further
    // `push_back` could move, and looks for passengers among all of them.
    for (solid& each : solids) {
        if (each.made_of == material::ferry) schedule(each);
    }
    for (orb& each : game.room.all<orb>()) orbs.push_back({each, each.base()});
}

template <class Kind>
void terrain::survey(std::string_view name, material made_of) {
    for (const Kind& thing : game.room.all<Kind>()) {
        const auto [bottom, top] = heights_of(thing);
        solids.push_back({&thing, name, made_of, bottom, top, thing.footprint(), thing.position()});
    }
}

// Heights that merely touch count: a platform from 16 to 24 turns at a wall that begins at 24. The
// number must be set before the passengers copy it.
void terrain::schedule(solid& ferry) {
    solid_list obstacles;
    for (const solid& other : solids) {
        const bool heights_touch = other.bottom <= ferry.top && other.top >= ferry.bottom;
        if (other.made_of == material::fixed && heights_touch) obstacles.push_back(&other);
    }
    ferry.ferry = ferries.add(static_cast<const moving_platform&>(*ferry.object), std::move(obstacles));
    seat_passengers(ferry);
}

void terrain::seat_passengers(const solid& ferry) {
    for (solid& other : solids) {
        const material kind = other.made_of;
        const bool can_ride = kind == material::flower || kind == material::daisy || kind == material::stem;
        // A passenger stands at exactly the height of the platform's top. With the platform's
        // number it counts as travelling, so it shifts with it and has its footprint read again.
        if (can_ride && other.object->z == ferry.top && other.footprint.overlaps(ferry.footprint)) {
            other.ferry = ferry.ferry;
        }
    }
}

void terrain::catch_up() {
    for (solid& each : solids) look_again_at(each, lag());
    ferries.catch_up(lag());
}

// Lag is in steps per frame, so at a lag of 0.5 the same time takes twice as many frames as at 1.
int terrain::frames_in(double seconds) const {
    return static_cast<int>(std::lround(seconds * steps_per_second / lag()));
}

solid_list terrain::near(vec2 from, vec2 to, double margin) const {
    const auto [x1, x2] = std::minmax(from.x, to.x);
    const auto [y1, y2] = std::minmax(from.y, to.y);
    const rectangle area = rectangle{x1, y1, x2, y2}.grown(margin);
    solid_list found;
    for (const solid& each : solids) {
        // Whatever travels is listed wherever it is now, since it may yet come; a crate counts by
        // its present place.
        if (each.travels() || area.overlaps(each.footprint.bounds())) found.push_back(&each);
    }
    return found;
}

const solid* terrain::mover_from(vec2 place) const {
    const solid* best = nullptr;
    for (const solid& each : solids) {
        if (each.made_of == material::stem || (!each.travels() && each.made_of != material::crate)) continue;
        // Takes the present bounds back to where they began: for a block pushed from x 100 to 130
        // they move by -30. Among those near enough the nearest origin wins, and on a tie the one
        // surveyed first, so a flower before its platform.
        const rectangle began = each.footprint.bounds().moved(each.origin - each.object->position());
        if (distance_between(place, began) > naming_slack) continue;
        if (!best || point_distance(place, each.origin) < point_distance(place, best->origin)) best = &each;
    }
    return best;
}

std::optional<handle<orb>> terrain::orb_from(vec2 place, std::optional<double> z) const {
    const auto miss = [&](const placed_orb& one) {
        // Without a z the orb's own height is used, so only the distance on the plan counts.
        return point_distance_3d(one.origin, {place, z.value_or(one.origin.z)});
    };
    const auto nearest = std::ranges::min_element(orbs, {}, miss);
    if (nearest == orbs.end() || miss(*nearest) > naming_slack) return std::nullopt;
    return nearest->it;
}

// With feet at 20 and tops at 8, 16 and 24 under them, the one at 16 is found. As `top_of` gives 0
// for none, a top at or below 0 loses to the bare ground.
const solid* terrain::support(const solid_list& among, vec3 feet, double half_side, int frames_ahead) const {
    const solid* best = nullptr;
    for (const solid* each : among) {
        const bool is_higher = each->present && each->top <= feet.z && each->top > top_of(best);
        if (is_higher && covers(*each, feet, half_side, frames_ahead)) best = each;
    }
    return best;
}

} // namespace fobby
