#include "meshes/creatures/creatures.h"
#include "meshes/shapes.h"

#include <algorithm>
#include <array>
#include <span>

// One leaf in two poses: as it floats, and bent into a canopy. It is described by its -y half, from stem to tip, and
// the canopy is the floating leaf with its widest cut taken three times over the top of the arch.

namespace fobby {

namespace {

constexpr colour light_green = rgb(0x678f30);
constexpr colour midrib_olive = rgb(0x656f31);
constexpr colour dark_green = rgb(0x4e6c24);
constexpr colour light_brown = rgb(0x72633f);
constexpr colour mid_brown = rgb(0x655738);
constexpr colour dark_brown = rgb(0x52472e);
constexpr colour darkest_brown = rgb(0x443c26);

/// A cut across the blade, or the stem's end.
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

/// The cuts from the base to the tip. The widest is taken three times: where the blade comes to it, at the crown of
/// the canopy, and where the blade leaves it; a floating leaf has them all in one place.
struct blade {
    std::array<station, 6> stations; // the base, the middle, the widest in, the crown, the widest out, the narrowing
    vec3 last_rim;
    vec3 tip;
};

/// The points of the -y half, on the midrib (upper and lower), on the rim, and at the stem's end (top, side, bottom).
enum spot { u1, u2, u3a, uc, u3b, u4, l1, l2, l3a, lc, l3b, l4, r0, r1, r2, r3a, rc, r3b, r4, r5, tip, e0, e1, e2 };

struct triangle {
    std::array<spot, 3> corners;
    bool on_stem = false;
};

/// The -y half's upper surface, the middle of the blade first, then its base and the stem, then out to the tip.
constexpr triangle upper_half[] = {
    {{r2, r3a, u3a}},     {{u3a, u2, r2}},  {{r1, r2, u2}},  {{u2, u1, r1}}, {{u1, r0, r1}},  {{u1, e0, e1}, true},
    {{e1, r0, u1}, true}, {{u3b, r3b, r4}}, {{r4, u4, u3b}}, {{u4, r4, r5}}, {{r5, tip, u4}},
};

/// The canopy's lengthened middle on the -y half: from the widest cut to the crown, and from the crown on.
constexpr triangle to_the_crown[] = {{{r3a, rc, uc}}, {{uc, u3a, r3a}}, {{lc, rc, r3a}}, {{r3a, l3a, lc}}};
constexpr triangle from_the_crown[] = {{{rc, r3b, uc}}, {{u3b, uc, r3b}}, {{rc, lc, r3b}}, {{l3b, r3b, lc}}};

bool on_upper_midrib(spot at) {
    return at <= u4;
}

bool on_lower_midrib(spot at) {
    return at >= l1 && at <= l4;
}

/// The same place on the lower surface, the triangle turned to face down.
triangle underneath(triangle above) {
    for (spot& at : above.corners) {
        if (on_upper_midrib(at)) at = static_cast<spot>(at - u1 + l1);
        if (at == e0) at = e2;
    }
    std::ranges::reverse(above.corners);
    return above;
}

vec3 position(const blade& shape, spot at) {
    if (on_upper_midrib(at)) return shape.stations[at - u1].upper;
    if (on_lower_midrib(at)) return shape.stations[at - l1].lower;
    if (at >= r1 && at <= r4) return shape.stations[at - r1].rim;
    switch (at) {
    case r0: return base_corner;
    case r5: return shape.last_rim;
    case tip: return shape.tip;
    case e0: return stem_end.upper;
    case e1: return stem_end.rim;
    default: return stem_end.lower;
    }
}

/// The blade shades from its olive midrib to the rim, the stem from light at the blade to dark at its end.
colour tint(spot at, bool lower_surface, bool on_stem) {
    const bool midrib = on_upper_midrib(at) || on_lower_midrib(at);
    if (!on_stem) return midrib ? midrib_olive : lower_surface ? dark_green : light_green;
    if (midrib) return lower_surface ? mid_brown : light_brown;
    return at == r0 ? light_brown : dark_brown;
}

mesh_data half_surface(const blade& shape, std::span<const triangle> triangles) {
    mesh_data half;
    for (const auto& [corners, on_stem] : triangles) {
        const bool lower_surface = std::ranges::any_of(corners, on_lower_midrib);
        for (const spot at : corners) half.vertices.push_back({position(shape, at), tint(at, lower_surface, on_stem)});
    }
    return half;
}

mesh_data end_cap() {
    const vec3 far_side = stem_end.rim * vec3(1, -1, 1);
    return faces(points({stem_end.upper, far_side, stem_end.lower, stem_end.rim}, darkest_brown),
                 {{0, 1, 2}, {0, 2, 3}});
}

mesh_data leaf(const blade& shape) {
    std::vector<triangle> lower_half;
    for (const triangle& above : upper_half) lower_half.push_back(underneath(above));
    const mesh_data upper = half_surface(shape, upper_half);
    const mesh_data lower = half_surface(shape, lower_half);
    return joined({upper, lower, mirrored_across_y(upper), mirrored_across_y(lower), end_cap()});
}

/// The floating leaf with the triangles that close its lengthened middle over the crown.
mesh_data canopy(const blade& shape) {
    const mesh_data rising = half_surface(shape, to_the_crown);
    const mesh_data falling = half_surface(shape, from_the_crown);
    return joined({leaf(shape), rising, mirrored_across_y(rising), falling, mirrored_across_y(falling)});
}

} // namespace

mesh_data build_mod_leaf_floating() {
    const station widest = ridge(2, -7, 7);
    return leaf({{base, ridge(-2, -7, 6), widest, widest, widest, ridge(6, -8.5, 5)}, {9.5, -2, -10.7}, {11, 0, -12}});
}

mesh_data build_mod_leaf_parachute() {
    constexpr vec3 character{-12, 0, -16}; // where it stands, the stem being at its side
    const auto bent = [&](double up, double out, double half_width, double facing) {
        return ridge(character.x + up, character.z + out, half_width, facing, 1.1);
    };
    const blade arch{{base, bent(13.9, 11.36, 6, 45), bent(20.7, 6.8, 7, 65), bent(22, 0, 7, 90),
                      bent(20.8, -5.6, 7, 115), bent(13.3, -9.52, 5, 135)},
                     character + vec3(4, -2, -6),
                     character + vec3(2, 0, -4)};
    const transform stood_up = transform().move(-character).turn_y(90).turn_z(90);
    return transformed(canopy(arch), stood_up.turn_y(20));
}

} // namespace fobby
