/*
 * Works out which meshes a level needs by running a table of tests over its season, its hidden
 * model and what stands in its room. Each row pairs a test with the meshes that it calls for, and
 * the rows that hold are joined into one list. The tests are plain functions that templates
 * combine, so a row's condition can be read as a phrase. Since many of them search the room, its
 * instances must be there before the list is asked for.
 */
#include "worlds/season_meshes.h"

#include "gameplay/mechanisms/bouncy_flower.h"
#include "gameplay/mechanisms/crumbling_rock.h"
#include "gameplay/mechanisms/daisy.h"
#include "gameplay/mechanisms/leaf_parachute.h"
#include "gameplay/mechanisms/moving_platform.h"
#include "gameplay/mechanisms/pushable_block.h"
#include "gameplay/mechanisms/teleporter.h"
#include "gameplay/solids/big_tree.h"
#include "gameplay/solids/grass_wall.h"
#include "gameplay/solids/ice.h"
#include "gameplay/solids/stick.h"
#include "worlds/butterfly.h"
#include "worlds/dirt.h"
#include "worlds/fallen_leaf.h"
#include "worlds/fire_fly.h"
#include "worlds/scenery.h"
#include "worlds/snow_fall.h"

#include <algorithm>

namespace fobby {
namespace {

using enum mesh_id;

// All that a test may look at. It holds a reference to the game and is made afresh for each row,
// so no test can leave anything behind for the next.
struct situation {
    const fobby::game& game;
    floor_kind season;
    model_id hidden;
};

// It ignores its argument but keeps the signature of the other tests, so that it fits
// `mesh_need::holds`.
bool always(const situation& /*now*/) {
    return true;
}

template <floor_kind Season>
bool on(const situation& now) {
    return now.season == Season;
}

bool two_play(const situation& now) {
    return now.game.party.two_player;
}

// This goes by the level's look, not by a `snow_fall` in the room. The drops, splats and puddles
// hang on it, while flakes and leaves are found by `falling`.
bool raining(const situation& now) {
    return now.game.level_look.level_rain;
}

template <class Kind>
bool present(const situation& now) {
    return now.game.room.exists<Kind>();
}

template <model_id Model>
bool hiding(const situation& now) {
    return now.hidden == Model;
}

// The tests are template arguments, so the result is again a plain function, which can stand in
// the table or inside another `any` or `all`. It stops at the first test that holds.
template <bool (*... Tests)(const situation&)>
bool any(const situation& now) {
    return (Tests(now) || ...);
}

// It stops at the first test that fails. Put the season first, as in `all<snow, bare<mushroom>>`,
// and the room is not searched in other seasons.
template <bool (*... Tests)(const situation&)>
bool all(const situation& now) {
    return (Tests(now) && ...);
}

// True if at least one such plant has no snow, not only if all are without. A room with both sorts
// passes `bare` and `snowy` and gets both meshes; a room with no such plant passes neither.
template <class Plant>
bool bare(const situation& now) {
    return std::ranges::any_of(now.game.room.all<Plant>(), std::logical_not(), &Plant::snow);
}

template <class Plant>
bool snowy(const situation& now) {
    return std::ranges::any_of(now.game.room.all<Plant>(), &Plant::snow);
}

// `present<snow_fall>` would not do here, because one class drops several kinds of particle and
// each has its own mesh.
template <particle_kind Particle>
bool falling(const situation& now) {
    return std::ranges::count(now.game.room.all<snow_fall>(), Particle, &snow_fall::spawned_object) > 0;
}

// The list does not own its ids: it points to an array that lives as long as the `needs` table
// does. A row must therefore be written in that table, not put together in a function and kept.
struct mesh_need {
    bool (*holds)(const situation&);
    std::initializer_list<mesh_id> meshes;
};

// They have to be constants, since they are passed on as template arguments.
constexpr auto grass = on<floor_kind::grass>;
constexpr auto snow = on<floor_kind::snow>;

// A hidden model brings the whole family of meshes that it is one of, even those that it never draws itself.
const mesh_need needs[] = {
    {always, {mod_fobby, mod_fobby_blink_1, mod_fobby_blink_2, mod_shadow, mod_rock}},
    {any<two_play, hiding<model_id::fubbly>>, {mod_fubbly, mod_fubbly_blink_1, mod_fubbly_blink_2}},
    {always, {mod_orb, mod_orb_2, mod_orb_3, mod_orb_outline, mod_stop_watch_shaded, mod_stop_watch_outline}},

    {grass,
     {mod_platform_top, mod_platform_top_dirt, mod_platform_bottom, mod_platform_side_left, mod_platform_side_right,
      mod_platform_side_north, mod_platform_side_south, mod_grass_wall, mod_tree_wall, mod_floor_1000, mod_tall_grass,
      mod_mushroom}},
    {snow,
     {mod_platform_top_snow, mod_platform_bottom_snow, mod_platform_left_snow, mod_platform_right_snow,
      mod_platform_side_north_snow, mod_platform_side_south_snow, mod_snow_wall, mod_snow_wall_big, mod_snow_track}},
    {all<snow, present<grass_wall>>, {mod_grass_wall}},
    {present<ice>, {mod_ice, mod_ice_west, mod_ice_east, mod_ice_north, mod_ice_south}},
    {any<present<big_tree>, hiding<model_id::big_tree>>,
     {mod_tree_bottom, mod_tree_trunk, mod_tree_stump, mod_tree_bottom_gray, mod_tree_trunk_gray, mod_tree_stump_gray}},
    {present<stick>, {mod_stick, mod_stick_stub}},

    {present<moving_platform>, {mod_moving_platform}},
    {present<pushable_block>, {mod_pushable_block}},
    {any<present<crumbling_rock>, hiding<model_id::crumbling_rock>>, {mod_crumbling_rock, mod_rock_chunk}},
    {present<teleporter>, {mod_teleporter, mod_teleporter_effect}},
    {any<present<leaf_parachute>, hiding<model_id::leaf_floating>>, {mod_leaf_floating, mod_leaf_parachute}},
    {any<present<flower>, hiding<model_id::daisy>, hiding<model_id::red_flower>>, {mod_flower_stem, mod_leaf}},
    {any<present<bouncy_flower>, hiding<model_id::red_flower>>, {mod_red_flower, mod_red_flower_transparent}},
    {any<present<daisy>, hiding<model_id::daisy>>, {mod_daisy, mod_daisy_transparent}},

    {all<snow, bare<mushroom>>, {mod_mushroom}},
    {all<snow, snowy<mushroom>>, {mod_mushroom_snow}},
    {all<snow, bare<tall_grass>>, {mod_tall_grass}},
    {all<snow, snowy<tall_grass>>, {mod_tall_grass_snow}},
    {present<blue_flower>, {mod_blue_flower}},
    {present<fallen_leaf>, {mod_fallen_leaf}},
    {present<dirt>, {mod_dirt, mod_dirt_round}},

    {present<crystal>, {mod_crystal}},
    {present<black_branch>, {mod_black_branch}},
    {present<tree_branch>, {mod_tree_branch}},
    {all<grass, present<big_leaf_plant>>, {mod_big_leaf_plant}},
    {all<grass, present<bush>>, {mod_bush}},
    {present<pine_tree_snow>, {mod_pine_tree_snow}},
    {present<big_rock>, {mod_big_rock}},
    {all<grass, present<blue_berry>>, {mod_blue_berry}},
    {all<grass, present<vine>>, {mod_vine_1, mod_vine_2, mod_vine_3}},
    {all<grass, present<butterfly>>, {mod_butterfly, mod_butterfly_wing_left, mod_butterfly_wing_right}},
    {all<grass, any<present<fire_fly>, hiding<model_id::fire_fly>>>,
     {mod_fire_fly_1, mod_fire_fly_2, mod_fire_fly_butt, mod_fire_fly_glow}},

    {all<grass, raining>, {mod_rain_drop, mod_rain_drop_splat, mod_rain_puddle}},
    {falling<particle_kind::snow_flake>, {mod_snow_flake}},
    {falling<particle_kind::fallen_leaf>, {mod_fallen_leaf}},
};

} // namespace

std::vector<mesh_id> season_meshes(const game& game, floor_kind season, model_id hidden) {
    std::vector<mesh_id> wanted;
    for (const mesh_need& need : needs) {
        // A mesh may come up twice, as `mod_fallen_leaf` does when leaves both lie in the room and
        // fall from the sky. Repeats are left in, because `mesh_set` skips a mesh that it has
        // already built.
        if (need.holds({game, season, hidden})) wanted.insert(wanted.end(), need.meshes);
    }
    return wanted;
}

} // namespace fobby
