/*
 * Builds a big boulder and a low rock with a pebble beside it, in shades of grey that lighten
 * towards the top. The boulder is lofted from five rings and a single point, has its triangles put
 * into another order and is then fitted to a fixed box. The slab and the pebble are plain caps
 * over a base at height 0.
 */
#include "meshes/shapes.h"
#include "meshes/terrain/terrain.h"

#include <array>

namespace fobby {

namespace {

constexpr colour grey(std::uint8_t level) {
    return {level, level, level};
}

constexpr int boulder_sides = 16;
constexpr std::uint32_t crag_seed = 2;
constexpr vec3 boulder_axis{-0.41, 1.9, 0};
constexpr std::array<double, boulder_sides> boulder_girth{19.3, 19.6, 17.4, 15.2, 15.1, 16.4, 16.2, 18.6,
                                                          19.1, 17.7, 17.9, 14.6, 15.3, 14.2, 16.9, 17.6};
constexpr std::array<double, boulder_sides> boulder_lumps{0.3,  1,  0.7,  -0.2, -0.6, 0.1,  0.8,  0.5,
                                                          -0.3, -1, -0.5, 0.2,  0.4,  -0.4, -0.8, -0.1};

/// The boulder's outline at `share` of its girth, rising and falling about `z` by up to `lump`.
contour boulder_ring(double share, double z, double lump, colour tint) {
    contour loop;
    for (int side = 0; side < boulder_sides; ++side) {
        // All rings share girth and lumps, so a bulge runs up the whole stone. The lumps stay
        // within -1 and 1, which makes `lump` the largest rise or fall: side 9 of the ring at 6.48
        // lies at 6.48 - 1.16 = 5.32, with a radius of 0.924 * 17.7, about 16.35.
        const vec3 at =
            polar(360.0 * side / boulder_sides, share * boulder_girth[side], z + lump * boulder_lumps[side]);
        loop.push_back({boulder_axis + at, tint});
    }
    return loop;
}

/// With its corners out of line with those below, the stone breaks into facets instead of smooth gores.
contour craggy(const contour& loop, double reach) {
    // The loop is moved before it is lofted, so that the bands above and below it share the moved
    // corners. A reach of 0 in z keeps the heights.
    return roughened({.vertices = loop}, crag_seed, {reach, reach, 0}).vertices;
}

/// A loft lays the boulder band by band; it is listed sector by sector, two triangles of every band and then the top's.
mesh_data sector_by_sector(const mesh_data& banded) {
    constexpr std::size_t corners = 3;
    constexpr std::size_t band = 2 * std::size_t{boulder_sides};
    // This holds only for rings of boulder_sides corners that end in a single point. The boulder
    // has 144 triangles: 16 belong to the top, and the other 128 make four bands of 32. Sector 1
    // then takes triangles 2, 3, 34, 35, 66, 67, 98, 99 and 129.
    const std::size_t bands = (banded.vertices.size() / corners - boulder_sides) / band;
    mesh_data listed{banded.kind};
    const auto take = [&](std::size_t triangle) {
        const auto first = banded.vertices.begin() + static_cast<std::ptrdiff_t>(corners * triangle);
        listed.vertices.insert(listed.vertices.end(), first, first + corners);
    };
    for (std::size_t sector = 0; sector < boulder_sides; ++sector) {
        for (std::size_t each = 0; each < bands; ++each) {
            take(each * band + 2 * sector);
            take(each * band + 2 * sector + 1);
        }
        take(bands * band + sector);
    }
    return listed;
}

mesh_data stone(const std::vector<vec3>& base, vec3 apex) {
    return cap(points(base, grey(128)), {apex, grey(162)});
}

} // namespace

mesh_data build_mod_big_rock() {
    const mesh_data boulder = loft({
        boulder_ring(0.924, -1.245, 0.365, grey(64)), // buried, so that the open bottom never shows
        boulder_ring(1, 2.62, 0.4, grey(87)),
        boulder_ring(0.924, 6.48, 1.16, grey(103)),
        craggy(boulder_ring(0.72, 9.6, 1.58, grey(128)), 1.4),
        craggy(boulder_ring(0.43, 11.95, 2.25, grey(153)), 1),
        {{{-0.1, 2.5, 12.6}, grey(172)}},
    });
    // The top of the box follows the highest ring, which reaches 11.95 + 2.25 = 14.2, and not the
    // middle point at 12.6.
    return fitted(sector_by_sector(boulder), {{-19.5091, -13.4, -1.6105}, {18.9, 17, 14.1989}});
}

mesh_data build_mod_rock() {
    const mesh_data slab = stone({{11.9, 0, 0},
                                  {10.9, 3.4, 0},
                                  {8.6, 4.8, 0},
                                  {6.6, 6.8, 0},
                                  {1, 7, 0},
                                  {-1.7, 5.9, 0},
                                  {-5.4, 5.7, 0},
                                  {-6.8, 2.7, 0},
                                  {-8.4, -0.4, 0},
                                  {-7.4, -4, 0},
                                  {-5, -7, 0},
                                  {-1, -7.4, 0},
                                  {2.4, -9, 0},
                                  {6.4, -7.8, 0},
                                  {8.2, -5, 0},
                                  {10.8, -3.2, 0}},
                                 {1.9, 0, 3});
    // It stands just clear of the slab, whose edge runs at a y of about 6.92 beside the pebble's
    // corner at (3.2, 7).
    const mesh_data pebble =
        stone({{7, 8.5, 0}, {6, 10, 0}, {3.4, 10, 0}, {2, 8.6, 0}, {3.2, 7, 0}, {5.8, 7.2, 0}}, {4.5, 8.5, 1.5});
    return joined({slab, pebble});
}

} // namespace fobby
