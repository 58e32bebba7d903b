#include "meshes/catalogue.h"
#include "meshes/surface_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace fobby {

using enum mesh_id;

TEST(flora, open_sheets_face_the_side_they_are_seen_from) {
    constexpr vec3 up{0, 0, 1};
    constexpr vec3 south{0, 1, 0};
    const std::tuple<mesh_id, vec3, int> sheets[] = {
        {mod_daisy, up, 128},      {mod_red_flower, up, 128},   {mod_leaf, up, 17},
        {mod_blue_flower, up, 39}, {mod_fallen_leaf, up, 20},   {mod_big_leaf_plant, up, 35},
        {mod_tall_grass, up, 55},  {mod_mushroom_snow, up, 44}, {mod_tree_bottom_gray, up, 24},
        {mod_tree_stump, up, 12},  {mod_tree_wall, south, 24},
    };
    for (const auto& [id, direction, triangles] : sheets)
        EXPECT_EQ(triangles_facing(build_mesh(id), direction), triangles) << mesh_name(id);
}

TEST(flora, woody_plants_are_open_only_at_their_feet) {
    const std::pair<mesh_id, int> feet[] = {
        {mod_bush, 28},          {mod_black_branch, 4 * 6}, {mod_tree_branch, 8 + 5},
        {mod_pine_tree_snow, 5}, {mod_stick_stub, 6},
    };
    for (const auto& [id, edges] : feet) {
        const mesh_data plant = build_mesh(id);
        EXPECT_EQ(open_edges(plant), edges) << mesh_name(id);
        EXPECT_GT(enclosed_volume(plant), 0) << mesh_name(id);
    }
}

/// Triangles whose mirror image across y = 0, colours included, is not also in the mesh.
int triangles_without_a_mirror_image(const mesh_data& mesh) {
    using corner = std::array<long, 6>;
    const auto corner_at = [](const vertex& at, double y) {
        const auto steps = [](double value) { return std::lround(value * 1024); };
        return corner{steps(at.position.x), steps(y), steps(at.position.z), at.tint.red, at.tint.green, at.tint.blue};
    };
    const auto triangle_at = [&](std::size_t first, double y_sign) {
        std::array<corner, 3> corners;
        for (int i = 0; i < 3; ++i) {
            const vertex& at = mesh.vertices[first + i];
            corners[i] = corner_at(at, y_sign * at.position.y);
        }
        std::ranges::sort(corners);
        return corners;
    };
    std::set<std::array<corner, 3>> triangles;
    for (std::size_t first = 0; first < mesh.vertices.size(); first += 3) triangles.insert(triangle_at(first, 1));
    int unmatched = 0;
    for (std::size_t first = 0; first < mesh.vertices.size(); first += 3)
        if (!triangles.contains(triangle_at(first, -1))) ++unmatched;
    return unmatched;
}

TEST(flora, only_the_top_of_the_big_leaf_plant_stalk_breaks_its_mirror_symmetry) {
    // The strip along the top of the stalk and midrib is cut the same way in every quad.
    EXPECT_EQ(triangles_without_a_mirror_image(build_mesh(mod_big_leaf_plant)), 8);
}

TEST(flora, the_pieces_of_a_big_tree_meet_without_a_seam) {
    mesh_data tree = joined({build_mesh(mod_tree_bottom)});
    append(tree, build_mesh(mod_tree_trunk), transform().move(0, 0, 8));
    append(tree, build_mesh(mod_tree_stump), transform().move(0, 0, 16));
    EXPECT_EQ(open_edges(tree), 12);
}

/// Both flowers are one head with other petals: the heart and the petals' roots and tips must stay where the other
/// flower has them.
TEST(flora, the_daisy_is_the_red_flower_with_other_petals) {
    const mesh_data daisy = build_mesh(mod_daisy);
    const mesh_data red = build_mesh(mod_red_flower);
    ASSERT_EQ(daisy.vertices.size(), red.vertices.size());
    constexpr std::size_t heart = 144;
    int petal_points_kept = 0;
    for (std::size_t i = 0; i < daisy.vertices.size(); ++i) {
        const vertex& white = daisy.vertices[i];
        const vertex& other = red.vertices[i];
        if (i < heart) {
            EXPECT_EQ(white.position, other.position) << i;
            EXPECT_EQ(white.tint, other.tint) << i;
        } else {
            petal_points_kept += white.position == other.position;
        }
    }
    EXPECT_EQ(petal_points_kept, 8 * 8);
}

} // namespace fobby
