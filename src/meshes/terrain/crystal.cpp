#include "meshes/shapes.h"
#include "meshes/terrain/terrain.h"

namespace fobby {

namespace {

constexpr colour violet = rgb(0xbd2fe1);

struct highlight {
    colour tint;
    int corners;
};

constexpr highlight highlights[] = {{rgb(0xd577ec), 11}, {rgb(0xc74de6), 7}, {rgb(0xce65e9), 5},
                                    {rgb(0xcc60e8), 3},  {rgb(0xd171ea), 3}, {rgb(0xd883ed), 2},
                                    {rgb(0xc036e2), 2},  {rgb(0xe4abf3), 1}, {rgb(0xda88ee), 1}};

/// Lights corners all over the shape, so that no two neighbouring facets shine alike.
mesh_data sparkling(mesh_data shape) {
    constexpr std::size_t stride = 29; // shares no factor with the count of corners, so none is lit twice
    std::size_t place = 0;
    for (const auto& [tint, corners] : highlights) {
        for (int lit = 0; lit < corners; ++lit, place += stride)
            shape.vertices[place % shape.vertices.size()].tint = tint;
    }
    return shape;
}

} // namespace

mesh_data build_mod_crystal() {
    const mesh_data gem = lathe(6, {{0, 0, violet}, {2.5981, 7, violet}, {3.4641, 12, violet}, {0, 16, violet}});
    return with_alpha(sparkling(gem), 0.6);
}

} // namespace fobby
