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
constexpr vec2 shine_outline[] = {{0, 10},   {1.5, 3.8},  {6.5, 6.5},        {4, 1.6},   {10, 0},
                                  {3.4, -2}, {5, -8},     {0.4, -4.2},       {-3, -7.8}, {-3, -2.4},
                                  {-9, 0},   {-3.6, 1.5}, {-4.8083, 4.8083}, {-1.6, 3.6}};

/// The corner on +y, which the core is fanned from as the snow track is, so that the two cover the same.
constexpr int shadow_hub = 3;

int next_corner(int corner) {
    return (corner + 1) % shadow_sides;
}

/// Each triangle from its side's far corner, by rising azimuth from +x.
mesh_data shadow_core(const contour& core) {
    mesh_data disc;
    for (int k = 0; k < shadow_sides; ++k)
        if (k != shadow_hub && next_corner(k) != shadow_hub)
            append(disc, face({core[next_corner(k)], core[shadow_hub], core[k]}));
    return disc;
}

/// From -x round by rising azimuth, each side's thin triangle on the core before the one on the rim.
mesh_data shadow_fade(const contour& core, const contour& rim) {
    mesh_data fade;
    for (int step = 0; step < shadow_sides; ++step) {
        const int k = (step + shadow_sides / 2) % shadow_sides;
        append(fade, face({core[k], rim[k], core[next_corner(k)]}));
        append(fade, face({rim[k], rim[next_corner(k)], core[next_corner(k)]}));
    }
    return fade;
}

} // namespace

mesh_data build_mod_shadow() {
    const contour core = with_alpha(ring(shadow_sides, shadow_radius, 0, black), shadow_alpha);
    const contour rim = with_alpha(ring(shadow_sides, shadow_fade_radius, 0, black), 0);
    return joined({shadow_core(core), shadow_fade(core, rim)});
}

mesh_data build_mod_shine() {
    contour rays;
    for (const vec2 point : shine_outline) rays.push_back({{point, shine_z}, gold, 0});
    return fan({{0, 0, shine_z}, gold}, closed(rays));
}

} // namespace fobby
