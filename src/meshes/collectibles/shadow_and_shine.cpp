#include "meshes/collectibles/collectibles.h"

#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr int shadow_sides = 12;
constexpr double shadow_radius = 8;
constexpr double shadow_fade_radius = shadow_radius * 10 / 9;
constexpr double shadow_alpha = 0.5;

constexpr colour gold = rgb(0xe0cd49);
constexpr double shine_z = 4;

/// The tip of each ray and the notch after it, by falling azimuth so that the star faces -z.
constexpr vec2 shine_outline[] = {{0, 10},     {1.5, 3.8}, {6.5, 6.5}, {4, 1.6}, {10, 0},     {3.4, -2},   {5, -8},
                                  {0.4, -4.2}, {-3, -7.8}, {-3, -2.4}, {-9, 0},  {-3.6, 1.5}, {-4.8, 4.8}, {-1.6, 3.6}};

} // namespace

mesh_data build_mod_shadow() {
    const contour core = with_alpha(ring(shadow_sides, shadow_radius, 0, black), shadow_alpha);
    const contour edge = with_alpha(ring(shadow_sides, shadow_fade_radius, 0, black), 0);
    return joined({face(core), loft({edge, core})});
}

mesh_data build_mod_shine() {
    contour rays;
    for (const vec2 point : shine_outline) rays.push_back({{point, shine_z}, gold, 0});
    return fan({{0, 0, shine_z}, gold}, closed(rays));
}

} // namespace fobby
