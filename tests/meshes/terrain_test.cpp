#include "meshes/catalogue.h"
#include "meshes/surface_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace fobby {

using enum mesh_id;

namespace {

using corner_place = std::array<double, 3>;

std::uint32_t web_colour(colour tint) {
    return tint.red << 16 | tint.green << 8 | tint.blue;
}

/// Each place where triangles meet, with the colours they give it.
std::map<corner_place, std::set<std::uint32_t>> corner_colours(const mesh_data& mesh) {
    std::map<corner_place, std::set<std::uint32_t>> corners;
    for (const vertex& corner : mesh.vertices)
        corners[{corner.position.x, corner.position.y, corner.position.z}].insert(web_colour(corner.tint));
    return corners;
}

bool on_any(double coordinate, std::initializer_list<double> planes) {
    return std::ranges::any_of(planes, [&](double plane) { return std::abs(coordinate - plane) < 1e-9; });
}

} // namespace

/// A triangle that has folded over is culled, and leaves a hole in every platform of the game.
TEST(terrain_meshes, what_is_walked_on_faces_up) {
    const std::pair<mesh_id, int> tops[] = {
        {mod_platform_top, 4},         {mod_platform_top_dirt, 8},
        {mod_platform_top_snow, 40},   {mod_platform_top_top, 13},
        {mod_platform_top_left, 13},   {mod_platform_top_right, 13},
        {mod_platform_top_bottom, 12}, {mod_moving_platform, 40},
        {mod_floor_1000, 2},           {mod_dirt, 98},
        {mod_dirt_round, 32},
    };
    for (const auto& [id, triangles] : tops)
        EXPECT_EQ(triangles_facing(build_mesh(id), {0, 0, 1}), triangles) << mesh_name(id);
}

TEST(terrain_meshes, the_panels_of_a_snowy_platform_close_round_it) {
    mesh_data block = joined({build_mesh(mod_platform_bottom_snow), build_mesh(mod_platform_left_snow),
                              build_mesh(mod_platform_side_north_snow)});
    append(block, build_mesh(mod_platform_right_snow), transform().move(16, 0, 0));
    append(block, build_mesh(mod_platform_side_south_snow), transform().move(0, 16, 0));
    append(block, build_mesh(mod_platform_top_snow), transform().move(0, 0, 16));
    constexpr int edges_of_the_snow = 4 * 8;
    EXPECT_EQ(open_edges(block), edges_of_the_snow);
    EXPECT_GT(enclosed_volume(block), 16 * 16 * 16);
}

/// A wall is drawn big or small by its stretch alone, and must not change its shading when it crosses over.
TEST(terrain_meshes, the_big_snow_wall_is_the_small_one_with_its_foot_spread) {
    const mesh_data small = build_mesh(mod_snow_wall);
    const mesh_data big = build_mesh(mod_snow_wall_big);
    ASSERT_EQ(big.vertices.size(), small.vertices.size());
    int kept = 0;
    for (std::size_t i = 0; i < small.vertices.size(); ++i) {
        const vertex& was = small.vertices[i];
        const vertex& is = big.vertices[i];
        EXPECT_EQ(is.tint, was.tint) << i;
        EXPECT_EQ(is.position.z, was.position.z) << i;
        kept += is.position == was.position;
    }
    EXPECT_EQ(kept, 27);
}

/// The line between the rock's top and its sides stays sharp, and the underside's colour keeps to the underside.
TEST(terrain_meshes, the_crumbling_rock_is_coloured_corner_by_corner) {
    constexpr std::uint32_t dark = 0x3d424f, mid = 0x444a59, deep = 0x363b46;
    std::map<std::uint32_t, int> corners_per_colour;
    int sharp_corners = 0;
    for (const auto& [place, tints] : corner_colours(build_mesh(mod_crumbling_rock))) {
        for (const std::uint32_t tint : tints) ++corners_per_colour[tint];
        if (tints.contains(deep)) {
            EXPECT_TRUE(on_any(place[2], {0, 1})) << place[0] << " " << place[1] << " " << place[2];
        }
        if (tints.size() == 1) continue;
        ++sharp_corners;
        EXPECT_EQ(tints, (std::set{dark, mid}));
        EXPECT_NEAR(place[2], 23, 1e-9);
    }
    EXPECT_EQ(sharp_corners, 11);
    const std::map<std::uint32_t, int> expected{{dark, 47},     {mid, 40},     {deep, 29},   {0x282e35, 18},
                                                {0x494f5d, 13}, {0x51586a, 2}, {0x555c6f, 2}};
    EXPECT_EQ(corners_per_colour, expected);
}

/// However rough, the rock is a box: its plates lie in its outer planes and its bevels fall back to a frame.
TEST(terrain_meshes, the_crumbling_rock_is_rough_within_its_plates_and_frame) {
    int on_plates = 0;
    int on_frame = 0;
    int deeper = 0;
    for (const auto& [place, tints] : corner_colours(build_mesh(mod_crumbling_rock))) {
        const auto [x, y, z] = place;
        if (on_any(x, {-1, 25}) || on_any(y, {-1, 25}) || on_any(z, {0, 24}))
            ++on_plates;
        else if (on_any(x, {0, 24}) || on_any(y, {0, 24}) || on_any(z, {1, 23}))
            ++on_frame;
        else
            ++deeper;
    }
    EXPECT_EQ(on_plates, 78);
    EXPECT_EQ(on_frame, 60);
    EXPECT_EQ(deeper, 2);
}

} // namespace fobby
