#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr int sides = 12;
constexpr double radius = 8;
constexpr double piece_height = 8;
constexpr double first_azimuth = 330;
constexpr double trunk_azimuth = 90;
/// 10·cos 30°: the feet of the dark columns stand 10 out.
constexpr double root_spread = 8.660254;

struct wood {
    /// Columns of bark take these by turns.
    colour bark[2];
    colour cut_rim;
    colour cut_heart;
    /// Where each column of the root collar meets the ground.
    vec2 roots[sides];
};

constexpr wood brown{
    .bark = {rgb(0x3c240d), rgb(0x5c3814)},
    .cut_rim = rgb(0xc8b464),
    .cut_heart = rgb(0xbda646),
    .roots = {{root_spread, -5},
              {12, 1},
              {root_spread, 5},
              {6, root_spread + 3},
              {0, 10},
              {-7, root_spread + 1},
              {-root_spread, 5},
              {-11, -3},
              {-root_spread, -5},
              {-7, -(root_spread + 2)},
              {0, -10},
              {6, -(root_spread + 1)}},
};

constexpr wood gray{
    .bark = {rgb(0x655a54), rgb(0x39332d)},
    .cut_rim = rgb(0xa79d78),
    .cut_heart = rgb(0x9c9167),
    .roots = {{9, -3},
              {12, -1},
              {8.5, 5.5},
              {9, 11},
              {0, 10},
              {-4, 12},
              {-root_spread, 5},
              {-11, 1},
              {-9, -4},
              {-9, -9},
              {-1, -12},
              {7, -9}},
};

contour bark_ring(const wood& kind, double z, double azimuth = first_azimuth) {
    contour loop = ring(sides, radius, z, black, azimuth);
    for (int i = 0; i < sides; ++i) loop[i].tint = kind.bark[i % 2];
    return loop;
}

mesh_data root_collar(const wood& kind) {
    contour foot = bark_ring(kind, 0);
    for (int i = 0; i < sides; ++i) foot[i].position = {kind.roots[i], 0};
    return strip(closed(foot), closed(bark_ring(kind, piece_height)));
}

/// Alike at both ends, so that it can be stretched to any height. It goes round the other way from the collar, from
/// the south, each column from its foot up.
mesh_data trunk(const wood& kind) {
    const auto column_ring = [&](double z) { return reversed(closed(bark_ring(kind, z, trunk_azimuth))); };
    return strip(column_ring(piece_height), column_ring(0));
}

mesh_data cut_top(const wood& kind) {
    return fan({{0, 0, 0}, kind.cut_heart}, closed(ring(sides, radius, 0, kind.cut_rim)));
}

} // namespace

mesh_data build_mod_tree_bottom() {
    return root_collar(brown);
}

mesh_data build_mod_tree_bottom_gray() {
    return root_collar(gray);
}

mesh_data build_mod_tree_trunk() {
    return trunk(brown);
}

mesh_data build_mod_tree_trunk_gray() {
    return trunk(gray);
}

mesh_data build_mod_tree_stump() {
    return cut_top(brown);
}

mesh_data build_mod_tree_stump_gray() {
    return cut_top(gray);
}

} // namespace fobby
