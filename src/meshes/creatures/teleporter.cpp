#include "meshes/creatures/creatures.h"
#include "meshes/shapes.h"

#include <algorithm>

namespace fobby {

namespace {

/// A ray that widens away from the centre: scaled, pushed out along its axis and turned from pointing up.
struct spike {
    double size;
    double further_out;
    transform turns;
    /// Which corner of its wide end the cap starts from.
    int cap_first_corner;
};

const spike spikes[] = {
    {1, 0, {}, 1},
    {0.9, 1, transform().turn_y(32).turn_x(45), 0},
    {0.81, 3, transform().turn(45, 60, 60), 2},
    {0.9, 0, transform().turn_y(-120).turn_x(-60), 0},
    {1, 0, transform().turn_x(-120), 2},
};

/// The caps were laid after all the sides, in an order of their own.
constexpr int cap_order[] = {1, 2, 0, 4, 3};

transform placement(const spike& ray) {
    return transform().scale(ray.size).move(0, 0, ray.further_out).then(ray.turns);
}

contour wide_end(const spike& ray) {
    contour corners = ring(3, 1, 22, white);
    std::rotate(corners.begin(), corners.begin() + ray.cap_first_corner, corners.end());
    return transformed(corners, placement(ray));
}

mesh_data sides(const spike& ray) {
    return transformed(loft({{{{0, 0, 10}}}, ring(3, 1, 22, white)}), placement(ray));
}

} // namespace

/// White, to take its pair's colour. The innermost shell comes first, so that the outer ones blend over it.
mesh_data build_mod_teleporter() {
    return joined({globe(8, 4, white), globe(12, 5, white), globe(16, 6, white)});
}

mesh_data build_mod_teleporter_effect() {
    mesh_data rays;
    for (const spike& ray : spikes) append(rays, sides(ray));
    for (const int ray : cap_order) append(rays, face(wide_end(spikes[ray])));
    return with_alpha(rays, 0.7);
}

} // namespace fobby
