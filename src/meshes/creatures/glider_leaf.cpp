#include "meshes/creatures/creatures.h"
#include "meshes/shapes.h"

// One leaf in two poses: as it floats, and bent into a canopy. It is described by its -y half, from stem to tip.

namespace fobby {

namespace {

constexpr colour light_green = rgb(0x678f30);
constexpr colour midrib_olive = rgb(0x656f31);
constexpr colour dark_green = rgb(0x4e6c24);
constexpr colour light_brown = rgb(0x72633f);
constexpr colour mid_brown = rgb(0x655738);
constexpr colour dark_brown = rgb(0x52472e);
constexpr colour darkest_brown = rgb(0x443c26);

/// A cut across the blade.
struct station {
    vec3 upper; // on the midrib
    vec3 lower;
    vec3 rim;
};

// The stem and the blade's base, which never bend.
constexpr station base{{-5, 0, -8}, {-5, 0, -9}, {-5, -4, -8}};
constexpr vec3 base_corner{-7, -2, -10};
constexpr station stem_end{{-12, 0, -12}, {-9, 0, -13}, {-11, -3, -12}};

/// A station whose underside is flat, with its upper side facing `facing` degrees from +z toward +x.
station ridge(double x, double z, double half_width, double facing = 0, double size = 1) {
    const vec3 lower{x, 0, z};
    return {lower + size * vec3(sin_degrees(facing), 0, cos_degrees(facing)), lower, {x, -size * half_width, z}};
}

struct blade {
    std::vector<station> stations; // after the base
    vec3 last_rim;
    vec3 tip;
};

mesh_data surface(const blade& shape, vec3 station::*side, colour tint) {
    contour midrib{{base.*side, midrib_olive}};
    contour rim{{base.rim, tint}};
    for (const station& cut : shape.stations) {
        midrib.push_back({cut.*side, midrib_olive});
        rim.push_back({cut.rim, tint});
    }
    return joined({
        face({midrib.front(), {base_corner, tint}, rim.front()}),
        sheet({rim, midrib}),
        face({midrib.back(), rim.back(), {shape.last_rim, tint}, {shape.tip, tint}}),
    });
}

mesh_data stem_side(vec3 station::*side, colour at_blade) {
    return face(
        {{base.*side, at_blade}, {stem_end.*side, dark_brown}, {stem_end.rim, dark_brown}, {base_corner, light_brown}});
}

mesh_data leaf(const blade& shape) {
    return with_other_half(joined({
        surface(shape, &station::upper, light_green),
        stem_side(&station::upper, light_brown),
        inside_out(joined({surface(shape, &station::lower, dark_green), stem_side(&station::lower, mid_brown)})),
        face(points({stem_end.upper, stem_end.lower, stem_end.rim}, darkest_brown)),
    }));
}

} // namespace

mesh_data build_mod_leaf_floating() {
    return leaf({{ridge(-2, -7, 6), ridge(2, -7, 7), ridge(6, -8.5, 5)}, {9.5, -2, -10.7}, {11, 0, -12}});
}

mesh_data build_mod_leaf_parachute() {
    constexpr vec3 character{-12, 0, -16}; // where it stands, the stem being at its side
    const auto bent = [&](double up, double out, double half_width, double facing) {
        return ridge(character.x + up, character.z + out, half_width, facing, 1.1);
    };
    const blade canopy{{bent(13.9, 11.36, 6, 45), bent(20.7, 6.8, 7, 65), bent(22, 0, 7, 90), bent(20.8, -5.6, 7, 115),
                        bent(13.3, -9.52, 5, 135)},
                       character + vec3(4, -2, -6),
                       character + vec3(2, 0, -4)};
    const transform stood_up = transform().move(-character).turn_y(90).turn_z(90);
    return transformed(leaf(canopy), stood_up.turn_y(20));
}

} // namespace fobby
