#include "meshes/terrain/block_outline.h"
#include "meshes/terrain/terrain.h"

namespace fobby {

namespace {

constexpr colour grass_green = rgb(0x3d842b);
constexpr colour lip_green = rgb(0x326d23);

/// How far past the block's edge the turf reaches, and the nearer and the farther tips of its fringe.
struct overhang {
    double turf;
    double near_tip;
    double far_tip;
};

/// A lip of turf along the north edge, with four scallops hanging from it. It is widest at the back, so that no earth
/// shows between two that lie end to end.
mesh_data grass_lip(const overhang& out) {
    const double y = -out.turf;
    const contour turf = points(
        {{-0.2, 1, 1}, {0, y, 0.8}, {4, y, 0.9}, {8, y, 0.85}, {12, y, 0.9}, {16, y, 0.8}, {16.2, 1, 1}}, grass_green);
    mesh_data lip = faces(turf, {{0, 1, 2, 3, 6}, {6, 3, 4, 5}});
    for (int scallop = 0; scallop < 4; ++scallop) {
        const vertex near_tip{{4 * scallop + 1.1, -out.near_tip, 0.7}, lip_green};
        const vertex far_tip{{4 * scallop + 2.8, -out.far_tip, 0.5}, lip_green};
        append(lip, face({far_tip, turf[scallop + 2], turf[scallop + 1], near_tip}));
    }
    return lip;
}

mesh_data trim(block_edge edge, const overhang& out, const bounding_box& box) {
    const mesh_data lip = roughened(grass_lip(out), static_cast<std::uint32_t>(edge), {0.45, 0, 0});
    return fitted(placed(lip, onto(edge)), box);
}

} // namespace

mesh_data build_mod_platform_top_top() {
    return trim(block_edge::north, {0, 0.7, 1}, {{-0.65, -1, 0.5}, {16.25, 1, 1}});
}

mesh_data build_mod_platform_top_bottom() {
    return trim(block_edge::south, {-0.21, 0.25, 0.458}, {{-0.65, 15, 0.4738}, {16.9, 16.4579, 1}});
}

mesh_data build_mod_platform_top_left() {
    return trim(block_edge::west, {0, 0.8, 1}, {{-1, 0, 0.4738}, {1, 15.75, 1}});
}

mesh_data build_mod_platform_top_right() {
    return trim(block_edge::east, {0.56, 1.35, 1.75}, {{15, -0.5, 0.5}, {17.75, 15.875, 1}});
}

} // namespace fobby
