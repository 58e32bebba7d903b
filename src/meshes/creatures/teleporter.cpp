#include "meshes/creatures/creatures.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

/// A ray that widens away from the centre, pointing up.
mesh_data spike(double size, double further_out) {
    const contour base = ring(3, 1, 22, white);
    const mesh_data pyramid = joined({loft({{{{0, 0, 10}}}, base}), face(base)});
    return transformed(pyramid, transform().scale(size).move(0, 0, further_out));
}

} // namespace

/// White, to take its pair's colour. The innermost shell comes first, so that the outer ones blend over it.
mesh_data build_mod_teleporter() {
    return joined({globe(8, 4, white), globe(12, 5, white), globe(16, 6, white)});
}

mesh_data build_mod_teleporter_effect() {
    mesh_data rays = spike(1, 0);
    append(rays, spike(0.9, 1), transform().turn_y(32).turn_x(45));
    append(rays, spike(0.81, 3), transform().turn(45, 60, 60));
    append(rays, spike(0.9, 0), transform().turn_y(-120).turn_x(-60));
    append(rays, spike(1, 0), transform().turn_x(-120));
    return with_alpha(rays, 0.7);
}

} // namespace fobby
