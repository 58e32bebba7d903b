#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour tip_blue = rgb(0x002e5b);
constexpr colour violet = rgb(0x652189);
constexpr colour magenta = rgb(0xc124a6);

constexpr colour heart_blue = tip_blue;
constexpr colour inner_blue = rgb(0x004080);
constexpr colour outer_blue = rgb(0x004f9d);

/// Where a petal points, and its two inner corners as they lie when it points along +x.
struct petal_shape {
    double azimuth;
    vec3 inner_before = polar(-45.29, 2.793, 1.3);
    vec3 inner_after = polar(46.16, 2.793, 1.3);
};

mesh_data petal(const petal_shape& shape) {
    const mesh_data cupped = sheet({
        {{polar(0, 6.5502, 0.5), tip_blue}},
        points({polar(-17.61, 4.68, 1.8), polar(20.99, 4.699, 1.8)}, outer_blue),
        points({shape.inner_before, shape.inner_after}, inner_blue),
        {{{0, 0, 0}, heart_blue}},
    });
    return placed(cupped, transform().turn_z(-shape.azimuth));
}

/// Two of the petals are pinched where they would otherwise cut through each other.
mesh_data upper_petals() {
    return joined({
        petal({.azimuth = 179.56, .inner_after = polar(35.32, 2.658, 1.3)}),
        petal({.azimuth = 85.56, .inner_before = polar(-32.66, 3.084, 1.3)}),
        petal({.azimuth = 3.56}),
        petal({.azimuth = 265.56}),
    });
}

/// Flatter and darker, under the gaps between the upper ones.
mesh_data lower_petals() {
    mesh_data petals = placed(upper_petals(), transform().scale(1, 1, 0.5).turn_z(45));
    for (vertex& corner : petals.vertices)
        if (corner.position.z == 0) corner.tint = rgb(0x002b55);
    return recoloured(petals, {{inner_blue, rgb(0x003d79)}, {outer_blue, rgb(0x004284)}});
}

mesh_data centre() {
    const contour base = points({{1.2, 0, 0},
                                 {0.7, 1, 0},
                                 {-0.38, 1.14, 0},
                                 {-1.2, 0.14, 0},
                                 {-0.52, -1.04, 0},
                                 {0.28, -1.24, 0},
                                 {1.02, -0.84, 0}},
                                violet);
    return cap(placed(base, transform().move(0, 0, 0.86)), {{0.1, 0.02, 1.28}, magenta});
}

} // namespace

mesh_data build_mod_blue_flower() {
    return joined({upper_petals(), centre(), lower_petals()});
}

} // namespace fobby
