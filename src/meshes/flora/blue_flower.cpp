#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour tip_blue = rgb(0x002e5b);
constexpr colour violet = rgb(0x652189);
constexpr colour magenta = rgb(0xc124a6);

/// The colours of a petal on the way from the flower's heart to its tip.
struct petal_blues {
    colour heart;
    colour inner;
    colour outer;
};

constexpr petal_blues upper_blues{tip_blue, rgb(0x004080), rgb(0x004f9d)};
constexpr petal_blues lower_blues{rgb(0x002b55), rgb(0x003d79), rgb(0x004284)};

/// Where a petal points, and its two inner corners as they lie when it points along +x.
struct petal_shape {
    double azimuth;
    vec3 inner_before = polar(-45.29, 2.793, 1.3);
    vec3 inner_after = polar(46.16, 2.793, 1.3);
};

/// A petal goes round from the heart: the inner corner before it, the outer one, the tip, the outer and the inner
/// corner after it. Its middle is creased from the inner corner before to the outer corner after.
mesh_data petal(const petal_shape& shape, const petal_blues& blues) {
    const contour corners = {
        {{0, 0, 0}, blues.heart},
        {shape.inner_before, blues.inner},
        {polar(-17.61, 4.68, 1.8), blues.outer},
        {polar(0, 6.5502, 0.5), tip_blue},
        {polar(20.99, 4.699, 1.8), blues.outer},
        {shape.inner_after, blues.inner},
    };
    const mesh_data cupped = faces(corners, {{0, 1, 5}, {1, 2, 4, 5}, {2, 3, 4}});
    return transformed(cupped, transform().turn_z(-shape.azimuth));
}

/// Two of the petals are pinched where they would otherwise cut through each other.
mesh_data four_petals(const petal_blues& blues) {
    return joined({
        petal({.azimuth = 179.56, .inner_after = polar(35.32, 2.658, 1.3)}, blues),
        petal({.azimuth = 85.56, .inner_before = polar(-32.66, 3.084, 1.3)}, blues),
        petal({.azimuth = 3.56}, blues),
        petal({.azimuth = 265.56}, blues),
    });
}

mesh_data centre() {
    const contour base = points({{1.2, 0, 0.86},
                                 {0.7, 1, 0.86},
                                 {-0.38, 1.14, 0.86},
                                 {-1.2, 0.14, 0.86},
                                 {-0.52, -1.04, 0.86},
                                 {0.28, -1.24, 0.86},
                                 {1.02, -0.84, 0.86}},
                                violet);
    return cap(base, {{0.1, 0.02, 1.28}, magenta});
}

} // namespace

mesh_data build_mod_blue_flower() {
    const transform under_the_gaps = transform().scale(1, 1, 0.5).turn_z(45);
    return joined({four_petals(upper_blues), centre(), transformed(four_petals(lower_blues), under_the_gaps)});
}

} // namespace fobby
