/*
 * Numbers the hidden models and lists them for the gallery. The numbers have gaps, so a loop over
 * the models goes through all_models rather than counting up.
 */
#pragma once

#include <array>

namespace fobby {

/// The hidden models. A save file stores these numbers.
enum class model_id {
    none = -1,
    snow_platform = 0,
    fubbly = 1,
    daisy = 4,
    red_flower = 5,
    orb = 6,
    big_tree = 7,
    grass_wall = 10,
    rock = 12,
    mushroom = 13,
    blue_flower = 14,
    fallen_leaf = 15,
    tall_grass = 16,
    fobby = 17,
    grass_platform = 18,
    moving_platform = 19,
    ice = 21,
    snow_wall = 23,
    pushable_block = 25,
    crystal = 27,
    black_branch = 28,
    teleporter = 29,
    leaf_floating = 30,
    tree_branch = 31,
    big_rock = 32,
    big_leaf_plant = 33,
    bush = 34,
    blue_berry = 36,
    pine_tree_snow = 37,
    fire_fly = 38,
    butterfly = 39,
    crumbling_rock = 41,
    stick = 42,
};

// How many models there are, not how far their numbers reach: 32 models share the numbers 0 to 42.
inline constexpr int model_count = 32;
// One past the highest number, 42 + 1 = 43, as the size for arrays indexed by model. A model
// numbered above stick has to take its place here.
inline constexpr int model_id_limit = static_cast<int>(model_id::stick) + 1;

/// In the order of the gallery.
// clang-format off
inline constexpr std::array<model_id, model_count> all_models = [] {
    using enum model_id;
    // The array takes its size from the list, so a list longer or shorter than model_count does
    // not compile.
    return std::array{
        fobby, fubbly, blue_flower, daisy, red_flower, big_tree, grass_wall, mushroom,
        tall_grass, rock, ice, crystal, black_branch, teleporter, leaf_floating, big_rock,
        big_leaf_plant, pine_tree_snow, fire_fly, butterfly, blue_berry, bush, pushable_block, moving_platform,
        snow_wall, orb, grass_platform, snow_platform, crumbling_rock, tree_branch, fallen_leaf, stick,
    };
}();
// clang-format on

} // namespace fobby
