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

mesh_data mushroom(double height) {
    return joined({
        lathe(6, {{2, 0, foot_beige}, {1.6, 2, neck_beige}}),
        lathe(8, {{3, 2, rim_red}, {2.4, 4, cap_red}, {0, height, top_orange}}),
    });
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
