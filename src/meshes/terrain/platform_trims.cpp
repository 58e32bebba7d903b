#include "meshes/terrain/block_outline.h"
#include "meshes/terrain/terrain.h"

#include <algorithm>
#include <array>

namespace fobby {

namespace {

constexpr colour grass_green = rgb(0x3d842b);
constexpr colour lip_green = rgb(0x326d23);

/// How far past the block's edge the two tips of one tongue of the fringe hang.
struct scallop {
    double first_tip;
    double second_tip;
};

/// A lip of turf along the north edge, reaching `overhang` past it, with a fringe hanging from it. It is widest at the
/// back, so that no earth shows between two that lie end to end.
mesh_data grass_lip(double overhang, const std::array<scallop, 4>& fringe) {
    const double y = -overhang;
    const contour turf = points(
        {{-0.2, 1, 1}, {0, y, 0.8}, {4, y, 0.9}, {8, y, 0.85}, {12, y, 0.9}, {16, y, 0.8}, {16.2, 1, 1}}, grass_green);
    mesh_data lip = faces(turf, {{0, 1, 2, 3, 6}, {6, 3, 4, 5}});
    for (int i = 0; i < std::ssize(fringe); ++i) {
        const vertex first_tip{{4 * i + 1.1, -fringe[i].first_tip, 0.7}, lip_green};
        const vertex second_tip{{4 * i + 2.8, -fringe[i].second_tip, 0.5}, lip_green};
        append(lip, face({second_tip, turf[i + 2], turf[i + 1], first_tip}));
    }
    return lip;
}

mesh_data trim(block_edge edge, const mesh_data& lip, const bounding_box& box) {
    return fitted(transformed(roughened(lip, static_cast<std::uint32_t>(edge), {0.45, 0, 0}), onto(edge)), box);
}

/// The same triangles with the fringe's listed ahead of the turf's.
mesh_data fringe_first(mesh_data trim) {
    constexpr std::ptrdiff_t turf_triangles = 5;
    constexpr std::ptrdiff_t turf_corners = 3 * turf_triangles;
    std::rotate(trim.vertices.begin(), trim.vertices.begin() + turf_corners, trim.vertices.end());
    return trim;
}

} // namespace

mesh_data build_mod_platform_top_top() {
    const mesh_data lip = grass_lip(0, {{{0.8, 1}, {0.253, 0.4}, {0.95, 0.7}, {0.6, 0.85}}});
    return fringe_first(trim(block_edge::north, lip, {{-0.65, -1, 0.5}, {16.25, 1, 1}}));
}

/// One of its tips curls back under the fringe.
mesh_data build_mod_platform_top_bottom() {
    const mesh_data lip = grass_lip(-0.201, {{{0.4, 0.3}, {0.2, 0.42}, {-0.106, 0.458}, {0.35, 0.15}}});
    return trim(block_edge::south, lip, {{-0.65, 15, 0.4738}, {16.9, 16.4579, 1}});
}

mesh_data build_mod_platform_top_left() {
    const mesh_data lip = grass_lip(0, {{{0.394, 0.6}, {1, 0.8}, {0.55, 0.45}, {0.75, 1}}});
    return trim(block_edge::west, lip, {{-1, 0, 0.4738}, {1, 15.75, 1}});
}

mesh_data build_mod_platform_top_right() {
    const mesh_data lip = grass_lip(0.565, {{{1.6, 1.3}, {1.35, 1.75}, {1.25, 1.3}, {1.7, 1.5}}});
    return trim(block_edge::east, lip, {{15, -0.5, 0.5}, {17.75, 15.875, 1}});
}

} // namespace fobby
