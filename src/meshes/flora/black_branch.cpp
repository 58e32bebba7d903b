#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

#include <array>

namespace fobby {

namespace {

constexpr colour dark = rgb(0x2c2c2c);
constexpr colour mid = rgb(0x404040);
constexpr colour light = rgb(0x515151);

constexpr int sides = 6;

/// Which side of a ring is light. Neighbouring rings disagree, which makes the bark look twisted.
enum light_side { east = 0, west = sides / 2 };

/// The ring where a twig grows out of what bears it, as rough and warped as torn wood. It stays wholly inside the
/// bearer, or the joint would show a hole, and its fourth corner is the highest, where the bark is lit.
constexpr std::array<vec3, sides> torn_root{{
    {0.2189, 0.0193, -0.4399},
    {0.048, 0.4344, -0.2319},
    {0.0126, 0.5611, 0.1174},
    {-0.2793, -0.0025, 0.5408},
    {-0.0769, -0.516, 0.219},
    {0.0767, -0.4962, -0.2053},
}};

contour shaded(contour loop, light_side side) {
    constexpr colour shades[sides] = {light, mid, dark, dark, dark, mid};
    for (int i = 0; i < sides; ++i) loop[i].tint = shades[(i + side) % sides];
    return loop;
}

contour bark_ring(vec3 centre, double radius, light_side side, double tilt = 0) {
    return transformed(shaded(ring(sides, radius, 0, mid), side), transform().turn_y(-tilt).move(centre));
}

mesh_data stem() {
    return loft({
        painted(bark_ring({0.5, 0.5, 0}, 2.5, east), mid),
        bark_ring({-0.64, -0.64, 8}, 1.823, west),
        bark_ring({2.265, 1.27, 16}, 1.329, east),
        bark_ring({1.19, -1.81, 24}, 0.969, east),
        bark_ring({-1.873, 1.13, 32}, 0.635, west),
        {{{1, 0, 38}, light}},
    });
}

/// Reaches out toward `azimuth` from `root`, then hooks upward.
mesh_data twig(vec3 root, double azimuth, double size) {
    const mesh_data hook = loft({
        shaded(points({torn_root.begin(), torn_root.end()}, mid), west),
        bark_ring({5.308, 0, 1.613}, 0.381, east, 45),
        {{{6.646, -0.754, 5.357}, light}},
    });
    return transformed(hook, transform().scale(size).turn_z(-azimuth).move(root));
}

} // namespace

mesh_data build_mod_black_branch() {
    return joined({
        stem(),
        twig({-0.26, -0.35, 27.55}, 90.6, 1),
        twig({2.106, -0.586, 20.24}, -44.4, 1.2),
        twig({5.07, -3.08, 21.49}, 45.6, 0.432),
    });
}

} // namespace fobby
