/*
 * Builds each mesh in the table below and compares it with the recorded facts, so that a change to
 * a mesh's shape, size or colouring shows up as a failure against its row. The single test walks
 * the table, builds the mesh by its id and hands it to three helpers, one for the extent, one for
 * colours and alphas, and one for the soundness of the surface. The helpers keep no state and use
 * checks that don't abort, so one wrong mesh doesn't hide the next. A deliberate change to a mesh
 * needs its row changed with it.
 */
#include "meshes/catalogue.h"
#include "meshes/surface_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

namespace fobby {

namespace {

using enum mesh_id;

constexpr auto list = primitive_kind::triangle_list;
constexpr auto strip = primitive_kind::triangle_strip;
constexpr auto fan = primitive_kind::triangle_fan;

/// A solid has no open edge and faces outward; a shell is a solid seen from within.
enum surface { open, solid, shell };

// The expected facts of one mesh. The rows fill it by position, so the order of the fields is the
// order of the values in all_facts.
struct mesh_facts {
    mesh_id id;
    primitive_kind kind;
    // Counted as stored, so the number of triangles depends on the kind: a list of 360 makes 120
    // of them, while a strip or fan of 26 makes 24.
    std::size_t vertices;
    // Distinct red, green and blue triples only. Alpha is left out: mod_shadow has vertices at 0.5
    // and at 0 but counts as one colour.
    std::size_t colours;
    // The low corner, then the high one. A flat mesh has the same value twice on one axis, as
    // mod_shine has with z at 4.
    bounding_box box;
    // Decides how much expect_surface demands; a closed mesh entered as open would not have its
    // edges or its facing checked.
    surface form;
    /// How many vertices have each alpha; left out for an opaque mesh.
    std::map<double, std::size_t> alphas;
};

// The order of the rows is free, since each mesh is built from the id in its row, but their number
// must match mesh_count. Meshes that differ only in colour repeat the same figures: the three
// mod_fubbly rows match the mod_fobby ones. The second blink has 1059 vertices against 1107, which
// is 16 triangles fewer.
const std::vector<mesh_facts> all_facts = {
    // Characters
    {mod_fobby, list, 1107, 21, {{-6.66, -6.58, -1}, {6.58, 6.58, 12}}, open},
    {mod_fobby_blink_1, list, 1107, 22, {{-6.66, -6.58, -1}, {6.58, 6.58, 12}}, open},
    {mod_fobby_blink_2, list, 1059, 18, {{-6.66, -6.58, -1}, {6.58, 6.58, 12}}, open},
    {mod_fubbly, list, 1107, 21, {{-6.66, -6.58, -1}, {6.58, 6.58, 12}}, open},
    {mod_fubbly_blink_1, list, 1107, 22, {{-6.66, -6.58, -1}, {6.58, 6.58, 12}}, open},
    {mod_fubbly_blink_2, list, 1059, 18, {{-6.66, -6.58, -1}, {6.58, 6.58, 12}}, open},

    // Flora
    {mod_big_leaf_plant, list, 159, 4, {{0, -8.5, 0}, {27, 8.5, 17.5}}, open},
    {mod_black_branch, list, 324, 3, {{-2.51, -6.81, 0}, {7.31, 6.31, 38}}, open},
    {mod_blue_berry, list, 72, 4, {{-1.89, -1.91, -1.98}, {1.89, 1.91, 1.98}}, solid},
    {mod_blue_flower, list, 117, 8, {{-6.55, -6.53, 0}, {6.54, 6.53, 1.8}}, open},
    {mod_bush, list, 672, 6, {{-4.58, -4.27, -0.37}, {4.33, 4.25, 7.08}}, open},
    {mod_daisy, list, 456, 6, {{-19.09, -19.09, -5}, {19.09, 19.09, 2}}, open},
    {mod_daisy_transparent, list, 456, 6, {{-19.09, -19.09, -5}, {19.09, 19.09, 2}}, open, {{0.25, 456}}},
    {mod_fallen_leaf, list, 60, 4, {{-12.7, -5, 0}, {5.55, 5, 3.05}}, open},
    {mod_flower_stem, strip, 14, 2, {{-2.5, -2.17, 0}, {2.5, 2.17, 16}}, open},
    {mod_grass_wall, list, 60, 4, {{-22.06, -4.25, 0}, {21.7, 3.31, 74}}, open},
    {mod_leaf, list, 51, 2, {{-5, 0, -2}, {5, 18, 2}}, open},
    {mod_mushroom, list, 108, 5, {{-3, -3, 0}, {3, 3, 5}}, open},
    {mod_mushroom_snow, list, 132, 7, {{-3, -3, 0}, {3, 3, 5.3}}, open},
    {mod_pine_tree_snow, list, 315, 6, {{-11.39, -12.22, 0}, {11.42, 12.03, 32.7}}, open},
    {mod_red_flower, list, 456, 6, {{-19.09, -19.09, -5}, {19.09, 19.09, 2}}, open},
    {mod_red_flower_transparent, list, 456, 6, {{-19.09, -19.09, -5}, {19.09, 19.09, 2}}, open, {{0.25, 456}}},
    {mod_stick, list, 72, 6, {{-0.27, 0, -1.5}, {16.24, 3, 1.51}}, solid},
    {mod_stick_stub, list, 54, 4, {{-0.63, -0.65, 1.06}, {0.82, 0.5, 2.38}}, open},
    {mod_tall_grass, list, 525, 4, {{-11.6, -11.57, -0.4}, {10.14, 10.24, 6.3}}, open},
    {mod_tall_grass_snow, list, 525, 5, {{-11.6, -11.57, -0.4}, {10.14, 10.24, 6.3}}, open},
    {mod_tree_bottom, strip, 26, 2, {{-11, -10.66, 0}, {12, 11.66, 8}}, open},
    {mod_tree_bottom_gray, strip, 26, 2, {{-11, -12, 0}, {12, 12, 8}}, open},
    {mod_tree_branch, list, 213, 7, {{-1.33, -3.9, -3.69}, {45.2, 7.08, 19}}, open},
    {mod_tree_stump, fan, 14, 2, {{-8, -8, 0}, {8, 8, 0}}, open},
    {mod_tree_stump_gray, fan, 14, 2, {{-8, -8, 0}, {8, 8, 0}}, open},
    {mod_tree_trunk, strip, 26, 2, {{-8, -8, 0}, {8, 8, 8}}, open},
    {mod_tree_trunk_gray, strip, 26, 2, {{-8, -8, 0}, {8, 8, 8}}, open},
    {mod_tree_wall, strip, 26, 2, {{-32, -2, 0}, {32, 2, 70}}, open},
    {mod_vine_1, strip, 14, 2, {{-6.15, 0, -1.05}, {9.45, 1.56, 242.25}}, open},
    {mod_vine_2, list, 30, 2, {{-1.02, -0.93, -0.39}, {0.93, 1.02, 248.58}}, open},
    {mod_vine_3, strip, 14, 2, {{-4.35, 0, -1.05}, {6.06, 1.35, 246.06}}, open},

    // Terrain
    {mod_big_rock, list, 432, 6, {{-19.51, -13.4, -1.61}, {18.9, 17, 14.2}}, open},
    {mod_crumbling_rock, list, 828, 7, {{-1, -1, 0}, {25, 25, 24}}, solid},
    {mod_crystal, list, 72, 10, {{-3.46, -3, 0}, {3.46, 3, 16}}, solid, {{0.6, 72}}},
    {mod_dirt, fan, 100, 1, {{0, 0, 0}, {32.1, 32.1, 0}}, open},
    {mod_dirt_round, fan, 34, 2, {{0, 0, 0}, {32, 32, 0}}, open},
    {mod_floor_1000, fan, 4, 1, {{-500, -500, 0}, {500, 500, 0}}, open},
    {mod_floor_1500, fan, 4, 1, {{-750, -750, 0}, {750, 750, 0}}, open},
    {mod_floor_2500, fan, 4, 1, {{-1250, -1250, 0}, {1250, 1250, 0}}, open},
    {mod_ice, list, 33, 4, {{0, 0, 0}, {16, 16, 16}}, open, {{0.5, 27}, {0.2, 6}}},
    {mod_ice_east, strip, 7, 1, {{16, 0, 0}, {16, 16, 16}}, open, {{0.5, 7}}},
    {mod_ice_north, fan, 4, 1, {{0, 0, 0}, {16, 0, 16}}, open, {{0.5, 4}}},
    {mod_ice_south, fan, 4, 1, {{0, 16, 0}, {16, 16, 16}}, open, {{0.5, 4}}},
    {mod_ice_west, fan, 4, 1, {{0, 0, 0}, {0, 16, 16}}, open, {{0.5, 4}}},
    {mod_moving_platform, list, 150, 5, {{0, 0, 0}, {16, 16, 17}}, solid},
    {mod_platform_bottom, list, 30, 2, {{0, 0, -1}, {16, 16, 0}}, open},
    {mod_platform_bottom_snow, list, 30, 2, {{0, 0, -1}, {16, 16, 0}}, open},
    {mod_platform_left_snow, list, 30, 2, {{-1, 0, 0}, {0, 16, 16}}, open},
    {mod_platform_right_snow, list, 30, 2, {{0, 0, 0}, {1, 16, 16}}, open},
    {mod_platform_side_left, list, 30, 3, {{-1, 0, 0}, {0, 16, 16}}, open},
    {mod_platform_side_north, list, 30, 4, {{0, -1, 0}, {16, 0, 16}}, open},
    {mod_platform_side_north_snow, list, 30, 3, {{0, -1, 0}, {16, 0, 16}}, open},
    {mod_platform_side_right, list, 30, 3, {{0, 0, 0}, {1, 16, 16}}, open},
    {mod_platform_side_south, list, 30, 4, {{0, 0, 0}, {16, 1, 16}}, open},
    {mod_platform_side_south_snow, list, 30, 3, {{0, 0, 0}, {16, 1, 16}}, open},
    {mod_platform_top, fan, 6, 2, {{0, 0, 0}, {1, 1, 0}}, open},
    {mod_platform_top_bottom, list, 39, 2, {{-0.65, 15, 0.47}, {16.9, 16.46, 1}}, open},
    {mod_platform_top_dirt, strip, 10, 2, {{0, 0, 0}, {16, 16, 0.8}}, open},
    {mod_platform_top_left, list, 39, 2, {{-1, 0, 0.47}, {1, 15.75, 1}}, open},
    {mod_platform_top_right, list, 39, 2, {{15, -0.5, 0.5}, {17.75, 15.88, 1}}, open},
    {mod_platform_top_snow, list, 120, 6, {{0, 0, 0}, {16, 16, 1}}, open},
    {mod_platform_top_top, list, 39, 2, {{-0.65, -1, 0.5}, {16.25, 1, 1}}, open},
    {mod_pushable_block, list, 138, 5, {{-7.98, -8.01, 0}, {7.94, 7.98, 16}}, open},
    {mod_rock, list, 66, 2, {{-8.4, -9, 0}, {11.9, 10, 3}}, open},
    {mod_rock_chunk, list, 144, 6, {{-5, -6, -6}, {5, 5, 6}}, solid},
    {mod_snow_wall, list, 69, 4, {{-16, -16, 0}, {16, 16, 19}}, open},
    {mod_snow_wall_big, list, 69, 4, {{-16, -16, 0}, {16, 16, 19}}, open},

    // Collectibles
    {mod_orb, list, 360, 7, {{-3, -3, -3}, {3, 3, 3}}, solid},
    {mod_orb_2, list, 360, 5, {{-3, -3, -3}, {3, 3, 3}}, solid},
    {mod_orb_3, list, 360, 5, {{-3, -3, -3}, {3, 3, 3}}, solid},
    {mod_orb_outline, list, 720, 8, {{-3.3, -3.3, -3.3}, {3.3, 3.3, 3.3}}, shell},
    {mod_shadow, list, 102, 1, {{-8.89, -8.89, 0}, {8.89, 8.89, 0}}, open, {{0.5, 66}, {0, 36}}},
    {mod_shine, fan, 16, 1, {{-9, -8, 4}, {10, 10, 4}}, open, {{0, 15}, {1, 1}}},
    {mod_stop_watch_outline, list, 360, 1, {{-38.16, -50.11, -10.65}, {38.16, 38.16, 15.98}}, open},
    {mod_stop_watch_shaded, list, 582, 8, {{-34.77, -46.8, -9}, {34.77, 34.77, 13.5}}, open, {{1, 546}, {0.5, 36}}},

    // Creatures
    {mod_butterfly, list, 456, 3, {{-15.6, -9, -4.27}, {17, 9, 3}}, open},
    {mod_butterfly_wing_left, list, 36, 4, {{-29, -39, -4.34}, {19, -0.98, 0}}, open},
    {mod_butterfly_wing_right, list, 36, 4, {{-29, 0.98, -4.34}, {19, 39, 0}}, open},
    {mod_fire_fly_1, list, 156, 5, {{-3.14, -4.5, -1.56}, {6.6, 4.5, 5.55}}, open, {{1, 148}, {0, 8}}},
    {mod_fire_fly_2, list, 156, 5, {{0.16, -4.5, -1.56}, {6.6, 4.5, 7.95}}, open, {{1, 148}, {0, 8}}},
    {mod_fire_fly_butt, list, 72, 1, {{-1.8, -1.35, -1.56}, {2.1, 1.35, 1.56}}, solid},
    {mod_fire_fly_glow, list, 36, 1, {{-4.5, -4.5, 0}, {4.5, 4.5, 0}}, open, {{0, 24}, {1, 12}}},
    {mod_leaf_floating, list, 138, 7, {{-12, -7, -13}, {11, 7, -6}}, solid},
    {mod_leaf_parachute, list, 186, 7, {{-14.76, -10.3, -0.09}, {2.48, 12.14, 23.31}}, solid},
    {mod_rain_drop, strip, 6, 1, {{-2.56, 0, -3}, {2.6, 0, 6}}, open, {{0.8, 3}, {0.6, 2}, {0.3, 1}}},
    {mod_rain_drop_splat, list, 36, 1, {{-5, -4, 1.5}, {5, 6, 6}}, open, {{0.5, 36}}},
    {mod_rain_puddle, fan, 15, 2, {{-19, -14, 0}, {20, 20, 0}}, open, {{0.5, 14}, {0.8, 1}}},
    {mod_snow_flake, fan, 8, 1, {{-0.69, 0, -0.7}, {0.7, 0, 0.69}}, open},
    {mod_snow_track, fan, 12, 1, {{-8, -8, 0}, {8, 8, 0}}, open},
    {mod_teleporter, list, 744, 1, {{-16, -16, -16}, {16, 16, 16}}, solid},
    {mod_teleporter_effect, list, 60, 1, {{-11.4, -19.49, -11.75}, {17.37, 18.7, 22}}, solid, {{0.7, 60}}},
};

// The table gives at most two decimals, so rounding alone can put a bound 0.005 off; the tolerance
// of 0.01 covers that. A recorded 1.89 accepts roughly 1.88 to 1.90.
void expect_box(const bounding_box& actual, const bounding_box& expected) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual.low[axis], expected.low[axis], 0.01) << "axis " << axis;
        EXPECT_NEAR(actual.high[axis], expected.high[axis], 0.01) << "axis " << axis;
    }
}

// Reads the palette and the alphas in one pass over the vertices, then compares the palette by
// size alone and the alphas value by value with their counts.
void expect_colours(const mesh_data& mesh, const mesh_facts& facts) {
    std::set<std::array<int, 3>> palette;
    std::map<double, std::size_t> alphas;
    for (const vertex& corner : mesh.vertices) {
        // An array stands in for the tint because it has the ordering that std::set needs;
        // repeated colours fall together.
        palette.insert({corner.tint.red, corner.tint.green, corner.tint.blue});
        // A new alpha starts from zero. Keys are compared exactly, with no tolerance, so a mesh
        // must hold the very double written in the table, such as 0.3.
        ++alphas[corner.alpha];
    }
    // A row without alphas stands for a mesh whose vertices are all at alpha 1. A row that lists
    // alphas must also count its opaque vertices, as mod_stop_watch_shaded does: 546 at 1 and 36
    // at 0.5 make its 582.
    const decltype(alphas) opaque{{1, facts.vertices}};
    EXPECT_EQ(palette.size(), facts.colours);
    EXPECT_EQ(alphas, facts.alphas.empty() ? opaque : facts.alphas);
}

// Every form must be free of degenerate triangles; only solid and shell promise more than that.
void expect_surface(const mesh_data& mesh, surface form) {
    EXPECT_EQ(degenerate_triangles(mesh), 0);
    if (form == open) return;
    // The sign of a volume tells which way the faces point only when the surface is closed, so a
    // failure here also casts doubt on the next check.
    EXPECT_EQ(open_edges(mesh), 0);
    // A solid needs a positive volume and a shell must not have one. The orb is a solid reaching 3
    // from its centre; mod_orb_outline reaches 3.3 and faces inward, so it has to come out as a
    // shell.
    EXPECT_EQ(enclosed_volume(mesh) > 0, form == solid);
}

} // namespace

TEST(mesh_catalogue, every_mesh_has_its_size_palette_and_surface) {
    // A mesh added to the catalogue without a row stops the test here, before any mesh is built.
    // std::ssize gives a signed count for the comparison.
    ASSERT_EQ(std::ssize(all_facts), mesh_count);
    for (const mesh_facts& facts : all_facts) {
        // The helpers report their own lines, which are the same for every mesh; the trace adds
        // the name of the one that failed.
        SCOPED_TRACE(mesh_name(facts.id));
        const mesh_data mesh = build_mesh(facts.id);
        EXPECT_EQ(mesh.kind, facts.kind);
        EXPECT_EQ(mesh.vertices.size(), facts.vertices);
        expect_box(bounds(mesh), facts.box);
        expect_colours(mesh, facts);
        expect_surface(mesh, facts.form);
    }
}

} // namespace fobby
