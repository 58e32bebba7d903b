/*
 * Builds a block of half-transparent ice as five meshes: one holds the top, the bottom and two
 * glints inside the block, and the others are its upright sides. A crack splits the top, and its
 * points also shape the strip of the east side, so that the notch has the same edges in both
 * meshes.
 */
#include "meshes/terrain/block_outline.h"
#include "meshes/terrain/terrain.h"

// The sides of a block of ice are meshes of their own, so that blocks which adjoin can leave them out.

namespace fobby {

namespace {

constexpr colour teal = rgb(0x267a84);
constexpr colour north_south_teal = rgb(0x1b585f);
constexpr colour east_west_teal = rgb(0x216972);
constexpr double ice_alpha = 0.5;
constexpr double glint_alpha = 0.2;

// A crack runs from the top out through the east side.
constexpr vec3 crack_tip{13, 6, 16};
constexpr vec3 crack_north{16, 5.7, 16};
constexpr vec3 crack_south{16, 6.3, 16};
constexpr vec3 crack_bottom{16, 6, 14};

// The fan goes the long way round from crack_south to crack_north and so leaves open a wedge that
// is 0.6 wide at the east side. Two walls close it, meeting at crack_bottom, which is darker on
// one than on the other.
mesh_data cracked_top() {
    const vertex tip{crack_tip, teal};
    return joined({
        fan(tip, points({crack_south, {16, 16, 16}, {0, 16, 16}, {0, 0, 16}, {16, 0, 16}, crack_north}, teal)),
        face({tip, {crack_bottom, rgb(0x174a4f)}, {crack_south, teal}}),
        face({tip, {crack_north, teal}, {crack_bottom, rgb(0x1e5f66)}}),
    });
}

mesh_data glints() {
    return joined({
        face(points({{9, 7, 6}, {9, 8, 5}, {4, 13, 5}}, white)),
        face(points({{3.5, 2, 9.6}, {13.6, 11, 11.4}, {11.6, 13.1, 11.6}}, white)),
    });
}

mesh_data side(primitive_kind kind, const std::vector<vec3>& corners, colour tint) {
    return {kind, with_alpha(points(corners, tint), ice_alpha)};
}

} // namespace

mesh_data build_mod_ice() {
    // Reversed, its corners run the opposite way to those of the top, so that it faces down.
    const mesh_data bottom = face(reversed(block_outline(0, teal)));
    return joined({with_alpha(joined({cracked_top(), bottom}), ice_alpha), with_alpha(glints(), glint_alpha)});
}

mesh_data build_mod_ice_north() {
    return side(primitive_kind::triangle_fan, {{16, 0, 0}, {16, 0, 16}, {0, 0, 16}, {0, 0, 0}}, north_south_teal);
}

mesh_data build_mod_ice_south() {
    return side(primitive_kind::triangle_fan, {{0, 16, 0}, {0, 16, 16}, {16, 16, 16}, {16, 16, 0}}, north_south_teal);
}

mesh_data build_mod_ice_west() {
    return side(primitive_kind::triangle_fan, {{0, 0, 0}, {0, 0, 16}, {0, 16, 16}, {0, 16, 0}}, east_west_teal);
}

// Seven corners make five triangles, and between them the notch from crack_south by crack_bottom
// to crack_north stays open.
mesh_data build_mod_ice_east() {
    return side(primitive_kind::triangle_strip,
                {{16, 16, 16}, crack_south, {16, 16, 0}, crack_bottom, {16, 0, 0}, crack_north, {16, 0, 16}},
                east_west_teal);
}

} // namespace fobby
