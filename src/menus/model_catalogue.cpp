/*
 * Chooses the icon, parts and backdrop with which each hidden model is exhibited. Many entries
 * start from the miniature used in the level and adapt it; the rest list meshes and poses of their
 * own. The helpers take a list of parts by value and return the changed copy, so they can be
 * nested without touching the original.
 */
#include "menus/model_catalogue.h"

namespace fobby {
namespace {

using enum mesh_id;
using parts = std::vector<miniature_part>;

// Replaces the default backdrop for the fire fly and the butterfly.
constexpr colour behind_insects = rgb(0x888888);
constexpr double corner_on = 45; // the turn that shows two sides of a block

// Gives every part the same turn on top of the pose it already has.
parts turned(parts figure, double angle) {
    for (miniature_part& part : figure) part.pose = part.pose.turn_z(angle);
    return figure;
}

/// Which faces show is the viewer's own choice, whatever the level draws.
parts sides_shown(parts figure, bool both) {
    // Writes the flag in both directions: false also clears one that the level's miniature had
    // set.
    for (miniature_part& part : figure) part.options.two_sided = both;
    return figure;
}

parts with(parts figure, const miniature_part& extra) {
    figure.push_back(extra);
    return figure;
}

parts with_leaf(parts flower) {
    // The flower's sides are set before the leaf is added, so the leaf keeps its own default
    // options.
    return with(sides_shown(std::move(flower), false), {mod_leaf, sized(0.25, {0, 0, -0.5}).turn_z(45)});
}

parts two_trees() {
    // Unlike the other parts, a trunk is scaled unevenly, 0.5 in z against 0.25 across, which is
    // why it does not use sized().
    const auto trunk = [](double y) { return transform().scale(0.25, 0.25, 0.5).move(0, y, -1); };
    // The plain set stands at y = 3 and the gray one at y = -3, each with its bottom, trunk and
    // stump at z = -3, -1 and 3.
    return {
        {mod_tree_bottom, sized(0.25, {0, 3, -3})},
        {mod_tree_bottom_gray, sized(0.25, {0, -3, -3})},
        {mod_tree_trunk, trunk(3)},
        {mod_tree_trunk_gray, trunk(-3)},
        {mod_tree_stump, sized(0.25, {0, 3, 3})},
        {mod_tree_stump_gray, sized(0.25, {0, -3, 3})},
    };
}

parts two_mushrooms() {
    // The plain and the snowy kind stand at equal distances on either side of the middle, 6.2
    // apart.
    return {{mod_mushroom, sized(1, {0, 3.1, -2})}, {mod_mushroom_snow, sized(1, {0, -3.1, -2})}};
}

parts two_tufts() {
    return {{mod_tall_grass, sized(0.3, {0, 3, -1}), both_sides},
            {mod_tall_grass_snow, sized(0.3, {0, -3, -1}), both_sides}};
}

parts three_orbs() {
    // The middle orb needs no offset; the others are 4.3 to each side of it.
    return {{mod_orb, sized(0.7, {0, -4.3, 0})}, {mod_orb_2, sized(0.7)}, {mod_orb_3, sized(0.7, {0, 4.3, 0})}};
}

parts fly() {
    // Both meshes share one pose so that they stay joined. Only the second is drawn from both
    // sides.
    const transform pose = sized(0.7, {-2, 0, 0}).turn_z(45);
    return {{mod_fire_fly_butt, pose}, {mod_fire_fly_1, pose, both_sides}};
}

parts rock_and_chunk() {
    return {{mod_crumbling_rock, sized(0.25, {-3, -3, -2.5}).turn_z(corner_on)},
            {mod_rock_chunk, sized(0.25, {0, -6, 0.5})}};
}

} // namespace

exhibit model_catalogue(model_id model) {
    using enum picture;
    // Looked up before the switch, so miniature_of is called for every id, including none and
    // those whose entry does not use the result.
    const parts in_level = miniature_of(model).parts;
    // The names with model_ are pictures and those with mod_ are meshes. An entry that gives no
    // third value keeps the default backdrop. There is no default label, so a compiler can warn
    // when a new model_id has no case.
    switch (model) {
    case model_id::fobby: return {model_fobby, in_level};
    case model_id::fubbly: return {model_fubbly, in_level};
    case model_id::blue_flower: return {model_blue_flower, in_level};
    // The leaf is added for the exhibit; the level's miniature is left as it is.
    case model_id::daisy: return {model_daisy, with_leaf(in_level)};
    case model_id::red_flower: return {model_red_flower, with_leaf(in_level)};
    case model_id::big_tree: return {model_big_tree, two_trees()};
    case model_id::grass_wall: return {model_grass_wall, {{mod_grass_wall, sized(0.12, {0, 0, -3.84}).turn_z(90)}}};
    case model_id::mushroom: return {model_mushroom, two_mushrooms()};
    case model_id::tall_grass: return {model_tall_grass, two_tufts()};
    // Shows front faces only, even if the level draws this model from both sides.
    case model_id::rock: return {model_rock, sides_shown(in_level, false)};
    case model_id::ice: return {model_ice, turned(in_level, corner_on)};
    case model_id::crystal: return {model_crystal, in_level};
    case model_id::black_branch: return {model_black_branch, {{mod_black_branch, sized(0.225, {0, 0, -4.05})}}};
    case model_id::teleporter: return {model_teleporter, in_level};
    case model_id::leaf_floating:
        return {model_leaf_floating, {{mod_leaf_floating, sized(0.4).turn_x(30).move(0, 0, 3.5).turn_z(90)}}};
    case model_id::big_rock: return {model_big_rock, {{mod_big_rock, sized(0.3, {0, 0, -1.5}).turn_z(90)}}};
    case model_id::big_leaf_plant:
        return {model_big_leaf_plant, {{mod_big_leaf_plant, sized(0.3, {-3, 0, -3}).turn_z(135), both_sides}}};
    case model_id::pine_tree_snow:
        return {model_pine_tree_snow, {{mod_pine_tree_snow, sized(0.25, {0, 0, -2.91667}).turn_y(30), both_sides}}};
    case model_id::fire_fly: return {model_fire_fly, fly(), behind_insects};
    // The reverse of the rock: both sides are shown, whatever the level's own options say.
    case model_id::butterfly: return {model_butterfly, sides_shown(in_level, true), behind_insects};
    case model_id::blue_berry: return {model_blue_berry, in_level};
    case model_id::bush: return {model_bush, in_level};
    case model_id::pushable_block: return {model_pushable_block, turned(in_level, corner_on)};
    case model_id::moving_platform: return {model_moving_platform, turned(in_level, corner_on)};
    case model_id::snow_wall: return {model_snow_wall, turned(in_level, corner_on)};
    case model_id::orb: return {model_orb, three_orbs()};
    // Only the options change in the inner call and only the poses in the outer, so their order
    // does not matter.
    case model_id::grass_platform: return {model_grass_platform, turned(sides_shown(in_level, false), corner_on)};
    case model_id::snow_platform: return {model_snow_platform, turned(in_level, corner_on)};
    case model_id::crumbling_rock: return {model_crumbling_rock, rock_and_chunk()};
    case model_id::tree_branch: return {model_tree_branch, {{mod_tree_branch, stood_up(sized(0.18), 70, -4.5)}}};
    case model_id::fallen_leaf:
        return {model_fallen_leaf, {{mod_fallen_leaf, stood_up(sized(0.5), -90, -2), both_sides}}};
    // Needs its own angle, where the blocks above share corner_on.
    case model_id::stick: return {model_stick, turned(in_level, 245)};
    // Leaves the switch for the same empty exhibit that a value outside the enumeration gets.
    case model_id::none: break;
    }
    return {};
}

} // namespace fobby
