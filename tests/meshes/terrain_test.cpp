#include "meshes/catalogue.h"
#include "meshes/surface_checks.h"

#include <gtest/gtest.h>

namespace fobby {

using enum mesh_id;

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

} // namespace fobby
