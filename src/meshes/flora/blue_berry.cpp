#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

#include <numbers>

namespace fobby {

namespace {

constexpr double ring_radius = std::numbers::sqrt3;

/// Light from above, which stays put because berries are only ever turned about z.
colour shade_at(vec3 position) {
    if (position.z > 0.5) return rgb(0x484291);
    if (position.z > -0.5) return rgb(0x25308d);
    if (position.z > -0.99) return rgb(0x283360);
    return rgb(0x1e2673);
}

} // namespace

/// The ball lies on its side, so that no pole shows as a point on top.
mesh_data build_mod_blue_berry() {
    const mesh_data ball = lathe(6, {{0, -2}, {ring_radius, -1}, {ring_radius, 1}, {0, 2}}, 9.736);
    return painted(transformed(ball, transform().turn_y(60).turn_z(35.264)), shade_at);
}

} // namespace fobby
