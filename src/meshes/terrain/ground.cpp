/*
 * Builds the flat ground: textured floor squares centred on the origin, and two patches of dirt
 * that fan out from (16, 16) to an uneven rim. The three floors differ only in the length of their
 * side. Both patches walk once round the rim and close it, so that the fan's last triangle meets
 * its first.
 */
#include "meshes/shapes.h"
#include "meshes/terrain/terrain.h"

#include <algorithm>
#include <array>

namespace fobby {

namespace {

constexpr colour dirt_brown = rgb(0x563c23);
constexpr colour damp_brown = rgb(0x48331e);
constexpr vec3 patch_centre{16, 16, 0};

/// The texture repeats sixty times in a thousand units.
mesh_data floor_square(double side) {
    mesh_data square{primitive_kind::triangle_fan};
    for (const vec2 corner : {vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1)}) {
        square.vertices.push_back({.position = vec3((corner - 0.5) * side, 0), .uv = corner * side * 60.0 / 1000.0});
    }
    return square;
}

/// The point of the square from -1 to 1 that lies `sides` round it from its north-west corner.
vec3 round_square(double sides) {
    // The whole part picks the side, the fraction the place along it: 2.25 gives x = -0.5 on the
    // third side.
    const double side = std::floor(sides);
    return transform().turn_z(-90 * side).apply({2 * (sides - side) - 1, -1, 0});
}

} // namespace

mesh_data build_mod_floor_1000() {
    return floor_square(1000);
}

mesh_data build_mod_floor_1500() {
    return floor_square(1500);
}

mesh_data build_mod_floor_2500() {
    return floor_square(2500);
}

mesh_data build_mod_dirt() {
    constexpr int corners = 98;
    constexpr std::array reaches{16.1, 15.6, 15.9, 15.1, 14.8, 15.5, 15.2, 16.0, 15.7, 14.9, 15.4, 15.8, 15.3};
    contour rim;
    for (int corner = 0; corner < corners; ++corner) {
        // With 24.5 corners to a side and 13 reaches, the unevenness starts at a different reach
        // on each side.
        const vec3 at = patch_centre + round_square(4.0 * corner / corners) * reaches[corner % reaches.size()];
        // The clamp keeps the rim from passing 0 in the north and west: the first corner, at 16 -
        // 16.1 = -0.1, moves to 0.
        rim.push_back({{std::max(at.x, 0.0), std::max(at.y, 0.0), 0}, dirt_brown});
    }
    return fan({patch_centre, dirt_brown}, closed(rim));
}

mesh_data build_mod_dirt_round() {
    constexpr std::array radii{16.0, 15.6, 16.3, 15.2, 14.4, 15.1, 16.4, 16.1, 16.0, 14.9, 14.2,
                               15.3, 16.6, 17.0, 16.0, 15.4, 16.0, 16.2, 15.0, 13.9, 14.6, 15.7,
                               15.2, 15.8, 16.0, 15.3, 15.9, 16.8, 16.1, 14.8, 14.5, 15.5};
    contour rim;
    for (int corner = 0; corner < std::ssize(radii); ++corner) {
        rim.push_back({patch_centre + polar(270 + 360.0 * corner / radii.size(), radii[corner]), dirt_brown});
    }
    return fan({patch_centre, damp_brown}, closed(rim));
}

} // namespace fobby
