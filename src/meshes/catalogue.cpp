/*
 * Finds the builder and the name of a mesh by its id. One constant table holds a row for each
 * mesh, and both public functions go through the same search of it, so a single row is enough for
 * a mesh to be both built and named. Nothing is kept between calls: a mesh's builder runs again
 * whenever the mesh is asked for. The size of the table is checked when the program is compiled.
 */
#include "meshes/catalogue.h"

#include "meshes/characters/characters.h"
#include "meshes/collectibles/collectibles.h"
#include "meshes/creatures/creatures.h"
#include "meshes/flora/flora.h"
#include "meshes/terrain/terrain.h"

#include <algorithm>

namespace fobby {

namespace {

using enum mesh_id;

/// Of a flower head that the camera has come close to.
constexpr double faded_alpha = 0.25;

// A plain aggregate of constant values, which lets the whole table be constexpr and need no set-up
// when the program starts.
struct catalogue_entry {
    mesh_id id;
    // Views a string literal, so it stays valid for as long as the program runs. Nothing compares
    // it with the id, so renaming an enumerator means changing this text as well.
    std::string_view name;
    // A plain function pointer, with no arguments and no state. A builder that takes a parameter
    // is wrapped in a lambda that captures nothing, since only such a lambda converts to a
    // function pointer.
    mesh_data (*build)();
};

// The search goes by id, so the groups are for the reader and the order of the rows is free. The
// daisy and the red flower have two rows each, which share a builder and differ in the alpha they
// pass: mod_daisy calls build_mod_daisy(1), and mod_daisy_transparent calls build_mod_daisy(0.25).
// The alpha is thus fixed when the mesh is built, and the faded flower is a second mesh rather
// than a setting on the first.
constexpr catalogue_entry catalogue[] = {
    // Characters
    {mod_fobby, "mod_fobby", build_mod_fobby},
    {mod_fobby_blink_1, "mod_fobby_blink_1", build_mod_fobby_blink_1},
    {mod_fobby_blink_2, "mod_fobby_blink_2", build_mod_fobby_blink_2},
    {mod_fubbly, "mod_fubbly", build_mod_fubbly},
    {mod_fubbly_blink_1, "mod_fubbly_blink_1", build_mod_fubbly_blink_1},
    {mod_fubbly_blink_2, "mod_fubbly_blink_2", build_mod_fubbly_blink_2},

    // Flora
    {mod_big_leaf_plant, "mod_big_leaf_plant", build_mod_big_leaf_plant},
    {mod_black_branch, "mod_black_branch", build_mod_black_branch},
    {mod_blue_berry, "mod_blue_berry", build_mod_blue_berry},
    {mod_blue_flower, "mod_blue_flower", build_mod_blue_flower},
    {mod_bush, "mod_bush", build_mod_bush},
    {mod_daisy, "mod_daisy", [] { return build_mod_daisy(1); }},
    {mod_daisy_transparent, "mod_daisy_transparent", [] { return build_mod_daisy(faded_alpha); }},
    {mod_fallen_leaf, "mod_fallen_leaf", build_mod_fallen_leaf},
    {mod_flower_stem, "mod_flower_stem", build_mod_flower_stem},
    {mod_grass_wall, "mod_grass_wall", build_mod_grass_wall},
    {mod_leaf, "mod_leaf", build_mod_leaf},
    {mod_mushroom, "mod_mushroom", build_mod_mushroom},
    {mod_mushroom_snow, "mod_mushroom_snow", build_mod_mushroom_snow},
    {mod_pine_tree_snow, "mod_pine_tree_snow", build_mod_pine_tree_snow},
    {mod_red_flower, "mod_red_flower", [] { return build_mod_red_flower(1); }},
    {mod_red_flower_transparent, "mod_red_flower_transparent", [] { return build_mod_red_flower(faded_alpha); }},
    {mod_stick, "mod_stick", build_mod_stick},
    {mod_stick_stub, "mod_stick_stub", build_mod_stick_stub},
    {mod_tall_grass, "mod_tall_grass", build_mod_tall_grass},
    {mod_tall_grass_snow, "mod_tall_grass_snow", build_mod_tall_grass_snow},
    {mod_tree_bottom, "mod_tree_bottom", build_mod_tree_bottom},
    {mod_tree_bottom_gray, "mod_tree_bottom_gray", build_mod_tree_bottom_gray},
    {mod_tree_branch, "mod_tree_branch", build_mod_tree_branch},
    {mod_tree_stump, "mod_tree_stump", build_mod_tree_stump},
    {mod_tree_stump_gray, "mod_tree_stump_gray", build_mod_tree_stump_gray},
    {mod_tree_trunk, "mod_tree_trunk", build_mod_tree_trunk},
    {mod_tree_trunk_gray, "mod_tree_trunk_gray", build_mod_tree_trunk_gray},
    {mod_tree_wall, "mod_tree_wall", build_mod_tree_wall},
    {mod_vine_1, "mod_vine_1", build_mod_vine_1},
    {mod_vine_2, "mod_vine_2", build_mod_vine_2},
    {mod_vine_3, "mod_vine_3", build_mod_vine_3},

    // Terrain
    {mod_big_rock, "mod_big_rock", build_mod_big_rock},
    {mod_crumbling_rock, "mod_crumbling_rock", build_mod_crumbling_rock},
    {mod_crystal, "mod_crystal", build_mod_crystal},
    {mod_dirt, "mod_dirt", build_mod_dirt},
    {mod_dirt_round, "mod_dirt_round", build_mod_dirt_round},
    {mod_floor_1000, "mod_floor_1000", build_mod_floor_1000},
    {mod_floor_1500, "mod_floor_1500", build_mod_floor_1500},
    {mod_floor_2500, "mod_floor_2500", build_mod_floor_2500},
    {mod_ice, "mod_ice", build_mod_ice},
    {mod_ice_east, "mod_ice_east", build_mod_ice_east},
    {mod_ice_north, "mod_ice_north", build_mod_ice_north},
    {mod_ice_south, "mod_ice_south", build_mod_ice_south},
    {mod_ice_west, "mod_ice_west", build_mod_ice_west},
    {mod_moving_platform, "mod_moving_platform", build_mod_moving_platform},
    {mod_platform_bottom, "mod_platform_bottom", build_mod_platform_bottom},
    {mod_platform_bottom_snow, "mod_platform_bottom_snow", build_mod_platform_bottom_snow},
    {mod_platform_left_snow, "mod_platform_left_snow", build_mod_platform_left_snow},
    {mod_platform_right_snow, "mod_platform_right_snow", build_mod_platform_right_snow},
    {mod_platform_side_left, "mod_platform_side_left", build_mod_platform_side_left},
    {mod_platform_side_north, "mod_platform_side_north", build_mod_platform_side_north},
    {mod_platform_side_north_snow, "mod_platform_side_north_snow", build_mod_platform_side_north_snow},
    {mod_platform_side_right, "mod_platform_side_right", build_mod_platform_side_right},
    {mod_platform_side_south, "mod_platform_side_south", build_mod_platform_side_south},
    {mod_platform_side_south_snow, "mod_platform_side_south_snow", build_mod_platform_side_south_snow},
    {mod_platform_top, "mod_platform_top", build_mod_platform_top},
    {mod_platform_top_bottom, "mod_platform_top_bottom", build_mod_platform_top_bottom},
    {mod_platform_top_dirt, "mod_platform_top_dirt", build_mod_platform_top_dirt},
    {mod_platform_top_left, "mod_platform_top_left", build_mod_platform_top_left},
    {mod_platform_top_right, "mod_platform_top_right", build_mod_platform_top_right},
    {mod_platform_top_snow, "mod_platform_top_snow", build_mod_platform_top_snow},
    {mod_platform_top_top, "mod_platform_top_top", build_mod_platform_top_top},
    {mod_pushable_block, "mod_pushable_block", build_mod_pushable_block},
    {mod_rock, "mod_rock", build_mod_rock},
    {mod_rock_chunk, "mod_rock_chunk", build_mod_rock_chunk},
    {mod_snow_wall, "mod_snow_wall", build_mod_snow_wall},
    {mod_snow_wall_big, "mod_snow_wall_big", build_mod_snow_wall_big},

    // Collectibles
    {mod_orb, "mod_orb", build_mod_orb},
    {mod_orb_2, "mod_orb_2", build_mod_orb_2},
    {mod_orb_3, "mod_orb_3", build_mod_orb_3},
    {mod_orb_outline, "mod_orb_outline", build_mod_orb_outline},
    {mod_shadow, "mod_shadow", build_mod_shadow},
    {mod_shine, "mod_shine", build_mod_shine},
    {mod_stop_watch_outline, "mod_stop_watch_outline", build_mod_stop_watch_outline},
    {mod_stop_watch_shaded, "mod_stop_watch_shaded", build_mod_stop_watch_shaded},

    // Creatures
    {mod_butterfly, "mod_butterfly", build_mod_butterfly},
    {mod_butterfly_wing_left, "mod_butterfly_wing_left", build_mod_butterfly_wing_left},
    {mod_butterfly_wing_right, "mod_butterfly_wing_right", build_mod_butterfly_wing_right},
    {mod_fire_fly_1, "mod_fire_fly_1", build_mod_fire_fly_1},
    {mod_fire_fly_2, "mod_fire_fly_2", build_mod_fire_fly_2},
    {mod_fire_fly_butt, "mod_fire_fly_butt", build_mod_fire_fly_butt},
    {mod_fire_fly_glow, "mod_fire_fly_glow", build_mod_fire_fly_glow},
    {mod_leaf_floating, "mod_leaf_floating", build_mod_leaf_floating},
    {mod_leaf_parachute, "mod_leaf_parachute", build_mod_leaf_parachute},
    {mod_rain_drop, "mod_rain_drop", build_mod_rain_drop},
    {mod_rain_drop_splat, "mod_rain_drop_splat", build_mod_rain_drop_splat},
    {mod_rain_puddle, "mod_rain_puddle", build_mod_rain_puddle},
    {mod_snow_flake, "mod_snow_flake", build_mod_snow_flake},
    {mod_snow_track, "mod_snow_track", build_mod_snow_track},
    {mod_teleporter, "mod_teleporter", build_mod_teleporter},
    {mod_teleporter_effect, "mod_teleporter_effect", build_mod_teleporter_effect},
};

// Stops the build when the number of rows and mesh_count part ways, as when a row is removed while
// its id stays. Only the counts are compared, so each id must still be given exactly one row; of
// two rows with the same id, the search would find the first.
static_assert(std::size(catalogue) == mesh_count);

// Returns a reference into the table itself, which has static storage, so the reference stays
// valid and no row is copied.
const catalogue_entry& entry_of(mesh_id id) {
    // Compares the id of each row from the top and stops at the first match. The result is
    // dereferenced at once, so the id has to be one that is listed.
    return *std::ranges::find(catalogue, id, &catalogue_entry::id);
}

} // namespace

// Runs the builder on every call, so a caller that needs the mesh more than once does better to
// keep the result. For mod_red_flower_transparent the call ends in build_mod_red_flower(0.25).
mesh_data build_mesh(mesh_id id) {
    return entry_of(id).build();
}

std::string_view mesh_name(mesh_id id) {
    // Leaves the builder alone, so asking for a name costs no more than the search.
    return entry_of(id).name;
}

} // namespace fobby
