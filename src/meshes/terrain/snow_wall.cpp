#include "meshes/shapes.h"
#include "meshes/terrain/terrain.h"

namespace fobby {

namespace {

constexpr colour shadow_grey = rgb(0xbccdcb);
constexpr colour light_grey = rgb(0xe2e7e7);
constexpr colour snow_grey = rgb(0xd6e0df);
constexpr colour snow_white = rgb(0xf3f5f5);

// Both walls climb from their foot to their shoulder in the same steps, so that the big one is the small one with its
// corners pushed out, and shades alike.
constexpr std::string_view skirt = "^__^_^_^_^_^_^__";

/// A mound on a square whose corners are `cut` off, and the north-east one by twice as much.
mesh_data mound(double cut, double east_shoulder) {
    const double end = 16 - cut;
    contour base = points({{16, cut - end, 0},
                           {16, end, 0},
                           {end, 16, 0},
                           {-end, 16, 0},
                           {-16, end, 0},
                           {-16, -end, 0},
                           {-end, -16, 0},
                           {end - cut, -16, 0},
                           {16 - 0.7 * cut, 0.7 * cut - 16, 0}},
                          shadow_grey);
    for (std::size_t corner = 1; corner < base.size(); corner += 2) base[corner].tint = light_grey;
    const contour shoulder = points({{east_shoulder, -8, 14},
                                     {east_shoulder - 0.5, 9, 14},
                                     {6.5, 12.1962, 14},
                                     {-10, 11, 14},
                                     {-11.9282, -7, 14},
                                     {-8, -13, 14},
                                     {east_shoulder - 3.5, -12, 14}},
                                    snow_grey);
    return joined({stitched(closed(base), closed(shoulder), skirt), cap(shoulder, {{0, -1, 19}, snow_white})});
}

} // namespace

mesh_data build_mod_snow_wall() {
    return mound(4.2, 12);
}

/// Stretched far, the small wall's corners would leave wide gaps between it and its footprint.
mesh_data build_mod_snow_wall_big() {
    return mound(1.5, 12.5);
}

} // namespace fobby
