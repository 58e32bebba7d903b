#include "meshes/catalogue.h"
#include "meshes/surface_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

namespace fobby {

namespace {

using enum mesh_id;

[[maybe_unused]] constexpr auto list = primitive_kind::triangle_list;
[[maybe_unused]] constexpr auto strip = primitive_kind::triangle_strip;
[[maybe_unused]] constexpr auto fan = primitive_kind::triangle_fan;

/// A solid has no open edge and faces outward; a shell is a solid seen from within.
enum surface { open, solid, shell };

struct mesh_facts {
    mesh_id id;
    primitive_kind kind;
    std::size_t vertices;
    std::size_t colours;
    bounding_box box;
    surface form;
    /// How many vertices have each alpha; left out for an opaque mesh.
    std::map<double, std::size_t> alphas;
};

const std::vector<mesh_facts> all_facts = {
    // Characters
    {mod_fobby, list, 1107, 21, {{-6.66, -6.58, -1}, {6.58, 6.58, 12}}, open},
    {mod_fobby_blink_1, list, 1107, 22, {{-6.66, -6.58, -1}, {6.58, 6.58, 12}}, open},
    {mod_fobby_blink_2, list, 1059, 18, {{-6.66, -6.58, -1}, {6.58, 6.58, 12}}, open},
    {mod_fubbly, list, 1107, 21, {{-6.66, -6.58, -1}, {6.58, 6.58, 12}}, open},
    {mod_fubbly_blink_1, list, 1107, 22, {{-6.66, -6.58, -1}, {6.58, 6.58, 12}}, open},
    {mod_fubbly_blink_2, list, 1059, 18, {{-6.66, -6.58, -1}, {6.58, 6.58, 12}}, open},

    // Flora

    // Terrain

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
};

void expect_box(const bounding_box& actual, const bounding_box& expected) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual.low[axis], expected.low[axis], 0.01) << "axis " << axis;
        EXPECT_NEAR(actual.high[axis], expected.high[axis], 0.01) << "axis " << axis;
    }
}

void expect_colours(const mesh_data& mesh, const mesh_facts& facts) {
    std::set<std::array<int, 3>> palette;
    std::map<double, std::size_t> alphas;
    for (const vertex& corner : mesh.vertices) {
        palette.insert({corner.tint.red, corner.tint.green, corner.tint.blue});
        ++alphas[corner.alpha];
    }
    const decltype(alphas) opaque{{1, facts.vertices}};
    EXPECT_EQ(palette.size(), facts.colours);
    EXPECT_EQ(alphas, facts.alphas.empty() ? opaque : facts.alphas);
}

void expect_surface(const mesh_data& mesh, surface form) {
    EXPECT_EQ(degenerate_triangles(mesh), 0);
    if (form == open) return;
    EXPECT_EQ(open_edges(mesh), 0);
    EXPECT_EQ(enclosed_volume(mesh) > 0, form == solid);
}

} // namespace

TEST(mesh_catalogue, every_mesh_has_its_size_palette_and_surface) {
    for (const mesh_facts& facts : all_facts) {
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
