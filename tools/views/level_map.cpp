/*
 * Draws a level's contents on a map sheet, seen from above, with their heights and a legend.
 * Things that can be stood on are gathered from several kinds of object into one list of slabs
 * sorted by their tops, which map_ground paints from the lowest up and map_heights labels from the
 * highest down. Each of the two builds the list afresh, and it holds plain pointers into the room,
 * so it must not outlast the room's objects. The legend and the drawing share one set of marks,
 * which keeps their tints in step.
 */
#include "views/level_map.h"

#include "gameplay/hidden_model.h"
#include "gameplay/mechanisms/bouncy_flower.h"
#include "gameplay/mechanisms/crumbling_rock.h"
#include "gameplay/mechanisms/daisy.h"
#include "gameplay/mechanisms/leaf_parachute.h"
#include "gameplay/mechanisms/moving_platform.h"
#include "gameplay/mechanisms/pushable_block.h"
#include "gameplay/mechanisms/teleporter.h"
#include "gameplay/orb.h"
#include "gameplay/solids/big_tree.h"
#include "gameplay/solids/grass_wall.h"
#include "gameplay/solids/height_wall.h"
#include "gameplay/solids/ice.h"
#include "gameplay/solids/platform.h"
#include "gameplay/solids/snow_wall.h"
#include "gameplay/solids/stick.h"
#include "gameplay/solids/top_down_area.h"
#include "gameplay/solids/tree_wall.h"
#include "worlds/dirt.h"
#include "worlds/fallen_leaf.h"
#include "worlds/fire_fly.h"
#include "worlds/scenery.h"

#include <glm/common.hpp>

namespace fobby {
namespace {

struct mark {
    std::string_view name;
    colour tint;
};

constexpr mark low_platform{"low platform", rgb(0xdcefb4)};
constexpr mark high_platform{"high platform", rgb(0x2d6a4a)};
constexpr mark ice_mark{"ice", rgb(0x8fdcf5)};
constexpr mark tree_mark{"big tree", rgb(0x9c6b3c)};
constexpr mark stick_mark{"stick", rgb(0xd0a266)};
constexpr mark ferry_mark{"moving platform", rgb(0xff9a2e)};
constexpr mark crate_mark{"pushable block", rgb(0x9a7be0)};
constexpr mark rock_mark{"crumbling rock", rgb(0x9a948c)};
constexpr mark bouncy_mark{"bouncy flower", rgb(0xf0483e)};
constexpr mark daisy_mark{"daisy", white};
constexpr mark leaf_mark{"leaf", rgb(0x35e03a)};
constexpr mark orb_mark{"orb", rgb(0xffd900)};
constexpr mark model_mark{"hidden model", rgb(0xff3ddb)};
constexpr mark wall_mark{"unseen wall", rgb(0xc4c4c4)};
constexpr mark hedge_mark{"grass wall", rgb(0x3f9b22)};
constexpr mark bark_mark{"tree wall", rgb(0x5a4028)};
constexpr mark snow_mark{"snow wall", rgb(0x8b9bbd)};
constexpr mark camera_mark{"camera zone", rgb(0x12a5a5)};

// The legend lists exactly these, in this order. A mark left out here would still be drawn but not
// explained.
constexpr std::array marks{low_platform, high_platform, ice_mark,    tree_mark,  stick_mark, ferry_mark,
                           crate_mark,   rock_mark,     bouncy_mark, daisy_mark, leaf_mark,  orb_mark,
                           model_mark,   wall_mark,     hedge_mark,  bark_mark,  snow_mark,  camera_mark};

constexpr colour dirt_tint = rgb(0xeadfc8);
constexpr colour prop_tint = rgb(0x5d7a4a);
constexpr colour glow_tint = rgb(0xe0b000);
constexpr double faint = 0.3;
constexpr double see_through = 0.72;
// Keeps low platforms from being shaded as high ones where a level has nothing tall, and keeps the
// divisor in shade_by_height above zero.
constexpr double least_height_range = 96;
constexpr double orb_radius = 4;
constexpr double pickup_radius = 8;
constexpr int round_corners = 24;

/// Something that can be stood on.
struct slab {
    // The point becomes a square one unit wide, so that the overlap test between footprints can
    // answer for it.
    bool covers(vec2 point) const {
        return object->footprint().overlaps(footprint(rectangle::at(point, {}).grown(0.5)));
    }
    bool is_lifted() const { return object->z > 0; }

    // Borrowed from the room, not owned.
    const world_object* object;
    double top;
    colour tint;
    bool is_round;
};

template <class Kind>
void gather(std::vector<slab>& slabs, const game& game, const mark& look, bool is_round = false) {
    for (const Kind& each : game.room.all<Kind>()) slabs.push_back({&each, each.top(), look.tint, is_round});
}

// Blends each tint towards that of a high platform, by its top's share of the highest. If no top
// is above 96, one of 48 is blended halfway; if the highest is 192, the same top gets a quarter.
// Tops below zero count as zero.
void shade_by_height(std::vector<slab>& slabs) {
    double highest = least_height_range;
    for (const slab& each : slabs) highest = std::max(highest, each.top);
    for (slab& each : slabs) each.tint = merge_colour(each.tint, high_platform.tint, std::max(each.top, 0.0) / highest);
}

/// The lowest first.
std::vector<slab> slabs_of(const game& game) {
    std::vector<slab> slabs;
    gather<platform>(slabs, game, low_platform);
    // Must come before the other kinds are gathered, or they would be shaded as well and no longer
    // match the legend.
    shade_by_height(slabs);
    gather<ice>(slabs, game, ice_mark);
    gather<big_tree>(slabs, game, tree_mark);
    gather<stick>(slabs, game, stick_mark);
    gather<moving_platform>(slabs, game, ferry_mark);
    gather<pushable_block>(slabs, game, crate_mark);
    gather<crumbling_rock>(slabs, game, rock_mark);
    gather<bouncy_flower>(slabs, game, bouncy_mark, true);
    gather<daisy>(slabs, game, daisy_mark, true);
    // Stable, so slabs with equal tops keep the order of gathering: ice level with a platform is
    // painted over it.
    std::ranges::stable_sort(slabs, {}, &slab::top);
    return slabs;
}

// The four corners of the footprint, or for a round object 24 points on the ellipse that fills its
// plan rectangle, turned with the object.
std::vector<vec2> outline_of(const body& object, bool is_round) {
    const std::array<vec2, 4> corners = object.footprint().corners();
    if (!is_round) return {corners.begin(), corners.end()};
    const vec2 centre = object.footprint().bounds().centre();
    std::vector<vec2> rim(round_corners);
    for (int step = 0; step < round_corners; ++step) {
        // Points are 15 degrees apart. For a rectangle of 40 x 20 the radii are 20 and 10, so step
        // 0 gives (20, 0); the next line then turns it by the object's angle.
        const vec2 unturned = along(360.0 * step / round_corners) * object.plan_rectangle().size() / 2.0;
        rim[step] = centre + along(object.angle, unturned.x) + along(object.angle - 90, unturned.y);
    }
    return rim;
}

void dash_round(map_sheet& sheet, const footprint& area, colour tint) {
    const std::array<vec2, 4> corners = area.corners();
    for (std::size_t each = 0; each < corners.size(); ++each) {
        // The modulo joins the last corner to the first and so closes the ring.
        sheet.dashes(corners.at(each), corners.at((each + 1) % corners.size()), tint, 2);
    }
}

template <class Kind>
void fill_all(map_sheet& sheet, const game& game, const mark& look) {
    for (const Kind& each : game.room.all<Kind>()) sheet.fill(each.footprint().corners(), look.tint);
}

template <class... Kinds>
void dot_all(map_sheet& sheet, const game& game, double radius, colour tint) {
    // Called once for each kind in the list, from left to right, by the comma fold below; `auto`
    // lets it take whatever range each kind yields.
    const auto dot_each = [&](auto bodies) {
        for (const body& each : bodies) sheet.dot(each.position(), radius, tint, faint);
    };
    (dot_each(game.room.all<Kinds>()), ...);
}

void map_walls(map_sheet& sheet, const game& game) {
    fill_all<wall>(sheet, game, wall_mark);
    fill_all<tree_wall>(sheet, game, bark_mark);
    fill_all<grass_wall>(sheet, game, hedge_mark);
    fill_all<snow_bank>(sheet, game, snow_mark);
}

void map_props(map_sheet& sheet, const game& game) {
    dot_all<small_rock, mushroom, blue_flower, tall_grass, fallen_leaf>(sheet, game, 2, prop_tint);
    dot_all<crystal, black_branch, tree_branch, big_leaf_plant, bush, pine_tree_snow, big_rock, blue_berry, vine>(
        sheet, game, 5, prop_tint);
    dot_all<fire_fly>(sheet, game, 3, glow_tint);
}

/// A platform without bounds turns at whatever it meets, and has only its arrow.
void map_travel(map_sheet& sheet, const moving_platform& ferry) {
    rectangle range = ferry.plan_rectangle();
    // An axis without bounds keeps the platform's own extent. A platform over x 100 to 140 and y
    // 50 to 90, bound only in x from 0 to 300, gets a range of x 0 to 300 and y 50 to 90. Only the
    // lower bound is compared, so the two of an axis must be set together.
    if (ferry.x_min != moving_platform::no_bound) std::tie(range.x1, range.x2) = std::pair(ferry.x_min, ferry.x_max);
    if (ferry.y_min != moving_platform::no_bound) std::tie(range.y1, range.y2) = std::pair(ferry.y_min, ferry.y_max);
    sheet.fill(footprint(range).corners(), ferry_mark.tint, faint / 2);
    dash_round(sheet, footprint(range), ferry_mark.tint);

    // A negative speed moves the platform against its direction: direction 90 at speed -2 heads
    // for 270.
    const double heading = ferry.direction + (ferry.my_speed < 0 ? 180 : 0);
    const rectangle box = ferry.plan_rectangle();
    if (ferry.my_speed != 0) sheet.arrow(box.centre() + along(heading) * box.size() / 2.0, heading, 18, map_sheet::ink);
}

/// The middle of a slab and then its sides and corners, those that nothing higher covers first.
std::vector<vec2> label_places(const map_sheet& sheet, const slab& one, std::span<const slab> higher) {
    const rectangle box = one.object->footprint().bounds();
    // Room kept between a label's middle and the slab's edge. A lifted slab needs more, as its
    // label gives two heights.
    const vec2 label_reach{sheet.units(one.is_lifted() ? 24 : 12), sheet.units(8)};
    // The least reach keeps the places apart on small slabs. Where a sheet unit equals a room
    // unit, an unlifted box of 100 x 60 gives 38 x 22, while one of 20 x 20 would give -2 x 2 and
    // gets 22 x 16 instead.
    const vec2 reach = glm::max(box.size() / 2.0 - label_reach, vec2(sheet.units(22), sheet.units(16)));
    std::vector<vec2> places;
    for (const vec2 side : {vec2(0, 0), {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        places.push_back(box.centre() + side * reach);
    }
    // Moves covered places to the back without dropping them, so a slab that is hidden entirely
    // still has nine to choose from. Within both groups the order of preference stays.
    std::stable_partition(places.begin(), places.end(), [&](vec2 place) {
        return std::ranges::none_of(higher, [&](const slab& other) { return other.covers(place); });
    });
    return places;
}

template <class Kind>
void label_all(map_sheet& sheet, const game& game, const std::string& name) {
    for (const Kind& each : game.room.all<Kind>()) {
        sheet.label_beside(each.position(), pickup_radius, name + " " + height_text(each.z));
    }
}

} // namespace

void map_ground(map_sheet& sheet, const game& game) {
    for (const dirt& patch : game.room.all<dirt>()) sheet.fill(outline_of(patch, patch.is_round), dirt_tint);
    map_walls(sheet, game);
    // Painted from the lowest up, so that higher slabs lie over lower ones as they do from above.
    // Walls come before this and props after, which leaves the small dots visible.
    for (const slab& each : slabs_of(game)) {
        const std::vector<vec2> rim = outline_of(*each.object, each.is_round);
        // Lifted slabs let what lies beneath them show through; those on the ground are opaque.
        sheet.fill(rim, each.tint, each.is_lifted() ? see_through : 1);
        sheet.outline(rim, map_sheet::ink);
    }
    map_props(sheet, game);
    for (const moving_platform& ferry : game.room.all<moving_platform>()) map_travel(sheet, ferry);
    for (const height_wall& zone : game.room.all<height_wall>()) dash_round(sheet, zone.footprint(), camera_mark.tint);
    for (const top_down_area& zone : game.room.all<top_down_area>())
        dash_round(sheet, zone.footprint(), camera_mark.tint);
}

void map_pickups(map_sheet& sheet, const game& game) {
    for (const teleporter& each : game.room.all<teleporter>()) {
        // The id itself serves as the colour, so teleporters with the same id look alike.
        sheet.marker(each.position(), pickup_radius + 2, bgr(each.teleport_id));
        sheet.marker(each.position(), 2, white);
    }
    for (const leaf_parachute& each : game.room.all<leaf_parachute>())
        sheet.marker(each.position(), pickup_radius, leaf_mark.tint);
    for (const hidden_model& each : game.room.all<hidden_model>())
        sheet.marker(each.position(), pickup_radius, model_mark.tint);
    for (const orb& each : game.room.all<orb>()) sheet.marker(each.position(), orb_radius, orb_mark.tint);
}

void map_heights(map_sheet& sheet, const game& game) {
    const std::vector<slab> slabs = slabs_of(game);
    // From the highest down. For a reverse iterator, base() is the element after the current one
    // in sorted order, so the span passed on holds just the slabs above this one, and is empty for
    // the highest.
    for (auto each = slabs.rbegin(); each != slabs.rend(); ++each) {
        // A slab from 32 to 48 is labelled "32-48", one that stands on the ground just "48".
        const std::string bottom = each->is_lifted() ? height_text(each->object->z) + "-" : "";
        sheet.label(label_places(sheet, *each, {each.base(), slabs.end()}), bottom + height_text(each->top));
    }
    label_all<teleporter>(sheet, game, "teleporter");
    label_all<leaf_parachute>(sheet, game, "leaf");
    label_all<hidden_model>(sheet, game, "model");
    for (const orb& each : game.room.all<orb>()) {
        const colour dark_gold = merge_colour(glow_tint, black, faint);
        if (each.z_override) sheet.label_beside(each.position(), orb_radius, height_text(each.z), dark_gold);
    }
}

void explain_marks(map_sheet& sheet) {
    for (const mark& each : marks) sheet.explain(each.name, each.tint);
}

// Rounded to a whole number first, so 47.6 reads 48.
std::string height_text(double z) {
    return number_text(std::round(z));
}

} // namespace fobby
