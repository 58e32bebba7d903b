#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

#include <algorithm>
#include <string_view>

namespace fobby {

namespace {

constexpr int meridians = 18;
constexpr int rings = 7;
constexpr double ball_radius = 4;
constexpr double ball_centre_height = 2.75;
constexpr double rim_latitude = -50;
constexpr double ring_spacing = 20; // degrees of latitude

/// Lumps of foliage grow away from this point, each step by a share of their distance from it.
constexpr vec3 root{0, 0, 0.75};
constexpr double growth_per_step = 0.05;

/// The steps that each corner has grown: a row is a ring, from the rim up to the crown.
constexpr std::string_view lumps[rings] = {
    "000101001100010101", "001002010100020100", "210201001100210120", "001100100110102001",
    "100000120010020012", "001010200101100200", "010200110120010020",
};

/// Foliage that stands out sideways along a meridian, over the rings from `lowest` to `highest`.
struct bulge {
    int meridian;
    int lowest;
    int highest;
    double outward;  // along the meridian
    vec3 drift = {}; // the same way at every height
};

constexpr bulge bulges[] = {
    {2, 0, 6, 0, {0.5, 0.5, 0}},
    {3, 0, 6, 0, {0.5, 0.5, 0}},
    {1, 0, 5, 0.3},
    {4, 1, 6, 0.35},
    {8, 0, 5, 0.35},
    {9, 0, 6, 0.447},
    {15, 1, 4, 0.3},
};

/// The ring above the rim hangs lower or higher over some of the notches: these are the heights of those corners.
struct sag {
    int meridian;
    double height;
};

constexpr sag notch_tops[] = {{5, 1.25}, {6, 1}, {10, 1}, {12, 0.5}, {14, 1}, {16, 1}};

/// The columns in which the foliage parts above the ground.
constexpr int notches[] = {1, 2, 4, 5, 7, 9, 11, 13, 15, 17};

struct shade {
    double below;
    colour tint;
};

/// With no lighting, these are all the shading that a bush gets.
constexpr shade shades[] = {
    {1.5, rgb(0x116034)}, {3, rgb(0x146d3d)}, {3.7, rgb(0x167a43)}, {5.5, rgb(0x178046)}, {6.4, rgb(0x188b4d)},
};
constexpr colour crown_green = rgb(0x1b9c55);

colour green_at(double height) {
    for (const auto& [below, tint] : shades)
        if (height < below) return tint;
    return crown_green;
}

double azimuth_of(int meridian) {
    return 360.0 * meridian / meridians;
}

vec3 lumped(vec3 corner, int level, int meridian) {
    corner = root + (corner - root) * (1 + growth_per_step * (lumps[level][meridian] - '0'));
    for (const bulge& lump : bulges)
        if (lump.meridian == meridian && level >= lump.lowest && level <= lump.highest)
            corner += polar(azimuth_of(meridian), lump.outward) + lump.drift;
    if (level == 1)
        for (const auto& [at, height] : notch_tops)
            if (at == meridian) corner.z = height;
    return corner;
}

contour foliage_ring(int level) {
    const double latitude = rim_latitude + ring_spacing * level;
    const double height = ball_centre_height + ball_radius * sin_degrees(latitude);
    contour loop;
    for (int i = 0; i < meridians; ++i) {
        const vec3 corner = lumped(polar(azimuth_of(i), ball_radius * cos_degrees(latitude), height), level, i);
        loop.push_back({corner, green_at(corner.z)});
    }
    return loop;
}

/// One strip of the ball from the rim up to the crown. Each band's lower half comes before the upper half of the band
/// below it; a notched column has no lower half at the rim.
mesh_data column(const std::vector<contour>& ball, const vertex& crown, int left) {
    const int right = (left + 1) % meridians;
    const auto lower_half = [&](int band) {
        return face({ball[band][left], ball[band][right], ball[band + 1][right]});
    };
    const auto upper_half = [&](int band) {
        return face({ball[band + 1][right], ball[band + 1][left], ball[band][left]});
    };

    mesh_data strip;
    if (std::ranges::count(notches, left) == 0) append(strip, lower_half(0));
    for (int band = 1; band + 1 < rings; ++band) {
        append(strip, lower_half(band));
        append(strip, upper_half(band - 1));
    }
    append(strip, face({ball.back()[left], ball.back()[right], crown}));
    append(strip, upper_half(rings - 2));
    return strip;
}

} // namespace

mesh_data build_mod_bush() {
    std::vector<contour> ball;
    ball.reserve(rings);
    for (int level = 0; level < rings; ++level) ball.push_back(foliage_ring(level));
    const vertex crown{{0, 0, ball_centre_height + ball_radius}, crown_green};
    mesh_data bush;
    for (int left = 0; left < meridians; ++left) append(bush, column(ball, crown, left));
    return bush;
}

} // namespace fobby
