#include "meshes/catalogue.h"
#include "meshes/surface_checks.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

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

/// Snow draws in the top of every blade without moving a corner up or down, so the two tufts share their triangles.
TEST(flora, the_snowy_tuft_is_the_green_one_with_its_top_drawn_in) {
    const mesh_data green = build_mesh(mod_tall_grass);
    const mesh_data snowy = build_mesh(mod_tall_grass_snow);
    ASSERT_EQ(green.vertices.size(), snowy.vertices.size());
    int unmoved = 0;
    for (std::size_t i = 0; i < green.vertices.size(); ++i) {
        const vec3 from = green.vertices[i].position;
        const vec3 to = snowy.vertices[i].position;
        EXPECT_EQ(from.z, to.z) << i;
        EXPECT_LE(point_distance_3d(from, to), 0.42 + 1e-9) << i;
        unmoved += from == to;
    }
    EXPECT_EQ(unmoved, 240);
}

namespace {

/// A run of triangles that goes once round an axis, a few at a time.
struct round_listing {
    mesh_id id;
    int first_triangle;
    int runs;
    int triangles_a_run;
    /// Of the ring that the runs go round.
    int corners;
    vec3 origin;
    vec3 axis;
    /// Corners this close to the axis belong to every side.
    double hub;
};

/// The widest turn about the axis that the corners of any one run cover, in degrees.
double widest_run(const round_listing& listing) {
    const mesh_data mesh = build_mesh(listing.id);
    const vec3 along = glm::normalize(listing.axis);
    const vec3 across = glm::normalize(glm::cross(along, std::abs(along.z) < 0.9 ? vec3(0, 0, 1) : vec3(1, 0, 0)));
    const vec3 beside = glm::cross(along, across);
    double widest = 0;
    for (int run = 0; run < listing.runs; ++run) {
        const int first = 3 * (listing.first_triangle + run * listing.triangles_a_run);
        std::vector<double> turns;
        for (int i = first; i < first + 3 * listing.triangles_a_run; ++i) {
            const vec3 out = mesh.vertices[i].position - listing.origin;
            const vec3 off_axis = out - along * glm::dot(out, along);
            if (glm::length(off_axis) > listing.hub)
                turns.push_back(degrees(std::atan2(glm::dot(off_axis, beside), glm::dot(off_axis, across))));
        }
        std::ranges::sort(turns);
        double widest_gap = turns.front() + 360 - turns.back();
        for (std::size_t i = 1; i < turns.size(); ++i) widest_gap = std::max(widest_gap, turns[i] - turns[i - 1]);
        widest = std::max(widest, 360 - widest_gap);
    }
    return widest;
}

} // namespace

/// Each run is one side of the plant, with whatever closes it along that side's edges.
TEST(flora, round_plants_are_listed_one_side_at_a_time) {
    const round_listing listings[] = {
        {mod_mushroom, 12, 8, 3, 8, {0, 0, 0}, {0, 0, 1}, 1},
        {mod_mushroom_snow, 12, 8, 3, 8, {0, 0, 0}, {0, 0, 1}, 1},
        {mod_pine_tree_snow, 5, 5 * 10, 2, 10, {0, 0, 0}, {0, 0, 1}, 1},
        {mod_stick, 0, 6, 4, 6, {0, 1.5, 0}, {1, 0, 0}, 1},
        {mod_stick_stub, 0, 6, 3, 6, {0.03, -0.08, 1.13}, {0.33, 0, 1}, 0.2},
    };
    for (const round_listing& listing : listings)
        EXPECT_LT(widest_run(listing), 1.5 * 360 / listing.corners) << mesh_name(listing.id);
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

namespace {

/// Whether a ray from `point` crosses the surface an odd number of times, as it does from inside a closed one.
bool encloses(const mesh_data& surface, vec3 point) {
    constexpr vec3 ray{0.001, 0.002, 1}; // up, past the open foot, and off every edge
    int crossings = 0;
    for (std::size_t i = 0; i + 2 < surface.vertices.size(); i += 3) {
        const vec3 a = surface.vertices[i].position;
        const vec3 ab = surface.vertices[i + 1].position - a;
        const vec3 ac = surface.vertices[i + 2].position - a;
        const vec3 across = glm::cross(ray, ac);
        const double det = glm::dot(ab, across);
        if (std::abs(det) < 1e-12) continue;
        const vec3 from_a = point - a;
        const double u = glm::dot(from_a, across) / det;
        const vec3 up = glm::cross(from_a, ab);
        const double v = glm::dot(ray, up) / det;
        crossings += u >= 0 && v >= 0 && u + v <= 1 && glm::dot(ac, up) / det > 0;
    }
    return crossings % 2 == 1;
}

} // namespace

/// A twig's open root must lie wholly inside what bears it, and the rest of the twig outside, or the branch shows a
/// hole or a stump where the two meet.
TEST(flora, each_black_branch_twig_grows_from_inside_what_bears_it) {
    const mesh_data branch = build_mesh(mod_black_branch);
    const auto piece = [&](int first, int count) {
        return mesh_data{primitive_kind::triangle_list,
                         {branch.vertices.begin() + first, branch.vertices.begin() + first + count}};
    };
    const mesh_data stem = piece(0, 162);
    const mesh_data lower_twig = piece(216, 54);
    const std::tuple<const char*, mesh_data, const mesh_data*> twigs[] = {
        {"upper", piece(162, 54), &stem}, {"lower", lower_twig, &stem}, {"fork", piece(270, 54), &lower_twig}};
    for (const auto& [name, twig, bearer] : twigs) {
        std::set<std::array<double, 3>> inside;
        for (const vertex& corner : twig.vertices)
            if (encloses(*bearer, corner.position))
                inside.insert({corner.position.x, corner.position.y, corner.position.z});
        EXPECT_EQ(inside.size(), 6) << name;
    }
}

} // namespace fobby
