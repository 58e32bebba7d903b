#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour dark = rgb(0x2c2c2c);
constexpr colour mid = rgb(0x404040);
constexpr colour light = rgb(0x515151);

constexpr int sides = 6;

/// Which side of a ring is light. Neighbouring rings disagree, which makes the bark look twisted.
enum light_side { east = 0, west = sides / 2 };

contour bark_ring(vec3 centre, double radius, light_side side, double tilt = 0) {
    constexpr colour shades[sides] = {light, mid, dark, dark, dark, mid};
    contour loop = ring(sides, radius, 0, mid);
    for (int i = 0; i < sides; ++i) loop[i].tint = shades[(i + side) % sides];
    return transformed(loop, transform().turn_y(-tilt).move(centre));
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
        bark_ring({0, 0, 0}, 0.53, west, 58),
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
