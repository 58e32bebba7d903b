#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour foot_beige = rgb(0xaf9f7e);
constexpr colour neck_beige = rgb(0xc9bea7);
constexpr colour rim_red = rgb(0xa32d05);
constexpr colour cap_red = rgb(0xc63504);
constexpr colour top_orange = rgb(0xe33e06);
constexpr colour snow_white = rgb(0xf0f4f4);
constexpr colour snow_grey = rgb(0xdbe6e6);

constexpr int cap_sectors = 8;

/// An eighth of the cap from azimuth `from` on: a quad from the rim up to the shoulder, then the triangle to the top.
mesh_data cap_sector(double from, double height) {
    const auto arc = [from](double radius, double z, colour tint) {
        return points({polar(from, radius, z), polar(from + 360.0 / cap_sectors, radius, z)}, tint);
    };
    return sheet({arc(3, 2, rim_red), arc(2.4, 4, cap_red), points({{0, 0, height}}, top_orange)});
}

mesh_data mushroom(double height) {
    mesh_data whole = lathe(6, {{2, 0, foot_beige}, {1.6, 2, neck_beige}});
    for (int i = 0; i < cap_sectors; ++i) append(whole, cap_sector(360.0 * i / cap_sectors, height));
    return whole;
}

/// Its edge follows the cap's own corners, so that no ridge of the cap breaks through it.
mesh_data snow_cover() {
    const contour edge =
        points({polar(0, 1.944, 4.22), polar(42, 2.08, 4.22), polar(90, 1.944, 4.22), polar(133, 1.8, 4.4),
                polar(180, 1.944, 4.22), polar(229, 2.05, 4.22), polar(270, 1.944, 4.22), polar(313, 2, 4.22)},
               snow_grey);
    return cap(edge, {{0, 0, 5.3}, snow_white});
}

} // namespace

mesh_data build_mod_mushroom() {
    return mushroom(5);
}

mesh_data build_mod_mushroom_snow() {
    return joined({mushroom(5.03), snow_cover()});
}

} // namespace fobby
