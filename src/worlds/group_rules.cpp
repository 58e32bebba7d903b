/*
 * Applies per-level changes to instances that are already in the room. A table pairs a set of
 * levels, kept as bits, with a function that runs one or more small changes over each instance of
 * one kind. Matching rules run from top to bottom, so when two touch the same field the later one
 * stands.
 */
#include "worlds/group_rules.h"

#include "gameplay/mechanisms/crumbling_rock.h"
#include "gameplay/solids/ice.h"
#include "gameplay/solids/platform.h"
#include "gameplay/solids/snow_wall.h"
#include "worlds/dirt.h"
#include "worlds/fallen_leaf.h"
#include "worlds/scenery.h"

namespace fobby {
namespace {

using level_set = std::uint64_t;

template <class... Numbers>
constexpr level_set levels(Numbers... level_numbers) {
    // Bit n stands for level n, so numbers must stay below 64: levels(10, 14) is 1024 + 16384 =
    // 17408. The 1 is widened first, as shifting a plain int by 32 or more is undefined.
    return ((level_set(1) << level_numbers) | ...);
}

// Together with the bonus set, these are the levels whose floor is snow in the catalogue; a level
// that changes its floor there needs a change here too.
constexpr level_set winter_worlds = levels(9, 10, 11, 12, 13, 14, 15, 16, 25, 26, 27, 28, 29, 30, 31, 32);
constexpr level_set winter_bonus = levels(36, 37);

// What a rule can do to one instance. Those that take no chances ignore the dice.

using dice = random_source&;

template <class Kind>
void make_snowy(Kind& one, dice /*random*/) {
    one.snow = true;
}

void make_round(dirt& patch, dice /*random*/) {
    patch.is_round = true;
}

/// A snow wall's height follows one of its scales.
template <double body::*Scale, int Times>
void pile_up(snow_bank& bank, dice /*random*/) {
    // A wall with a scale of 2 and Times of 3 gets 6.
    bank.image_zscale = Times * bank.*Scale;
}

template <double body::*Scale>
void pile_up_unless_given(snow_bank& bank, dice random) {
    // A height other than the usual one counts as given and is kept.
    if (bank.image_zscale == snow_bank::usual_zscale) pile_up<Scale, 3>(bank, random);
}

void sharpen_needle(snow_bank& bank, dice random) {
    if (bank.x_scale == 1 && bank.y_scale == 1) bank.image_zscale = random.between(4, 6.5);
}

void raise_maze_wall(platform& one, dice /*random*/) {
    if (one.x_scale > 2 || one.y_scale > 2) one.z2 = 64;
}

void raise_cavern_wall(platform& one, dice /*random*/) {
    if (one.z2 == tile) one.z2 = 75;
}

void grow_hedge(platform& one, dice random) {
    // Exact matches single out platforms one tile high that stand at height 0, leaving raised or
    // taller ones alone.
    if (one.z == 0 && one.z2 == tile) one.z2 = random.between(28, 36);
}

void make_roof(ice& sheet, dice /*random*/) {
    sheet.z = 48;
    sheet.z2 = 64;
}

void make_pillar(ice& sheet, dice /*random*/) {
    sheet.z2 = 56;
}

void make_door(crumbling_rock& rock, dice /*random*/) {
    // A rock already raised or given another top is left as it is.
    if (rock.z != 0 || rock.z2 != crumbling_rock::side) return;
    rock.z = 8;
    rock.z2 = 32;
}

void lay_on_snow(world_object& prop, dice /*random*/) {
    prop.z = 0.3;
}

template <int Lowest, int Highest>
void hang(world_object& prop, dice random) {
    prop.z = random.between(Lowest, Highest);
}

template <int LeastScale>
void vary(scenery& prop, dice random) {
    // One draw serves both scales, so the prop keeps its proportions; with a least of 1 the scale
    // stays below 4.
    prop.x_scale = prop.y_scale = LeastScale + random.below(3);
    prop.angle = random.below(360);
}

template <int LeastTilt>
void lean(scenery& prop, dice random) {
    prop.tilt = LeastTilt + random.below(10);
}

template <class Kind, auto... Changes>
void every(game& game) {
    // The comma fold runs the changes left to right on one instance before it turns to the next.
    for (Kind& one : game.room.all<Kind>()) (Changes(one, game.random), ...);
}

struct group_rule {
    level_set in;
    void (*apply)(game&);
};

constexpr group_rule rules[] = {
    {winter_worlds | winter_bonus, every<platform, make_snowy<platform>>},
    {winter_worlds, every<mushroom, make_snowy<mushroom>>},
    {winter_worlds, every<tall_grass, make_snowy<tall_grass>>},
    {winter_bonus, every<fallen_leaf, lay_on_snow>},
    {winter_bonus, every<blue_flower, lay_on_snow>},
    {winter_bonus | levels(14, 15, 16, 25), every<dirt, make_round>},

    {levels(9, 10, 12, 13, 25, 26, 28, 29, 30, 31, 32), every<snow_wall, pile_up<&body::y_scale, 3>>},
    {levels(11), every<snow_wall, pile_up<&body::x_scale, 3>>},
    {levels(14, 27), every<snow_wall, pile_up_unless_given<&body::y_scale>>},
    {levels(15), every<snow_wall, pile_up_unless_given<&body::x_scale>>},
    {levels(16) | winter_bonus, every<snow_wall, pile_up<&body::y_scale, 1>>},
    {levels(16), every<snow_wall_short, pile_up<&body::y_scale, 1>>},
    {levels(13), every<snow_bank, sharpen_needle>},

    {levels(10), every<platform, raise_maze_wall>},
    {levels(14), every<platform, raise_cavern_wall>},
    {levels(10, 14), every<ice, make_roof>},
    {levels(33), every<ice, make_pillar>},
    {levels(39), every<crumbling_rock, make_door>},
    {levels(39), every<platform, grow_hedge>},

    {levels(4), every<blue_berry, hang<60, 130>>},
    {levels(7, 35), every<blue_berry, hang<10, 80>>},
    {levels(5), every<vine, hang<110, 170>, vary<1>>},
    {levels(24), every<vine, hang<130, 170>>},
    {levels(33, 38), every<vine, hang<250, 290>, vary<1>>},
    {levels(17, 33, 38), every<black_branch, vary<3>, lean<-5>>},
    {levels(20, 23), every<black_branch, vary<2>, lean<-5>>},
    {levels(37), every<black_branch, vary<1>, lean<-5>>},
    {levels(21, 40), every<tree_branch, vary<3>, lean<-60>>},
};

} // namespace

void apply_group_rules(game& game, int level_number) {
    for (const group_rule& rule : rules) {
        // The loop does not stop at the first match: level 10 gets its snowy kinds, wall heights,
        // maze walls and ice roofs.
        if ((rule.in & levels(level_number)) != 0) rule.apply(game);
    }
}

} // namespace fobby
