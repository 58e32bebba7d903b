#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

#include <algorithm>
#include <string_view>

namespace fobby {

namespace {

constexpr int meridians = 18;
constexpr double ball_radius = 4;
constexpr double ball_centre_height = 2.75;
constexpr double rim_latitude = -50;
constexpr double ring_spacing = 20; // degrees of latitude

/// Lumps of foliage grow away from this point, each step by a share of their distance from it.
constexpr vec3 root{0, 0, 0.75};
constexpr double growth_per_step = 0.05;

/// The steps that each corner has grown: a row is a ring, from the rim up to the crown.
constexpr std::string_view lumps[] = {
    "011100001100010100", "012201002201001200", "001100211001210010", "110011100011002101",
    "001210021200120020", "210002100021002100", "012010020010120010",
};

/// How far each whole meridian stands out.
constexpr double bulges[meridians] = {0, 0.3, 0.7, 0.7, 0.3, 0, 0, 0, 0.35, 0.4, 0, 0, 0, 0, 0, 0.3, 0, 0};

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

constexpr bounding_box extent{{-4.5832, -4.2673, -0.3674}, {4.3332, 4.2526, 7.0846}};

colour green_at(double height) {
    for (const auto& [below, tint] : shades)
        if (height < below) return tint;
    return crown_green;
}

contour foliage_ring(int level) {
    const double latitude = rim_latitude + ring_spacing * level;
    const double height = ball_centre_height + ball_radius * sin_degrees(latitude);
    contour loop;
    for (int i = 0; i < meridians; ++i) {
        const double radius = (ball_radius + bulges[i]) * cos_degrees(latitude);
        const double growth = 1 + growth_per_step * (lumps[level][i] - '0');
        const vec3 corner = root + (polar(360.0 * i / meridians, radius, height) - root) * growth;
        loop.push_back({corner, green_at(corner.z)});
    }
    return loop;
}

mesh_data notched_foot(const contour& rim, const contour& above) {
    mesh_data foot;
    for (int i = 0; i < meridians; ++i) {
        const int next = (i + 1) % meridians;
        if (std::ranges::count(notches, i) == 0) append(foot, face({rim[i], rim[next], above[next]}));
        append(foot, face({above[next], above[i], rim[i]}));
    }
    return foot;
}

} // namespace

mesh_data build_mod_bush() {
    std::vector<contour> ball;
    for (int level = 1; level < std::ssize(lumps); ++level) ball.push_back(foliage_ring(level));
    ball.push_back({{{0, 0, ball_centre_height + ball_radius}, crown_green}});
    return fitted(joined({notched_foot(foliage_ring(0), ball.front()), loft(ball)}), extent);
}

} // namespace fobby
