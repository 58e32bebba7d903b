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

    // Flora

    // Terrain

    // Collectibles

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
