#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour stalk_brown = rgb(0x5a3601);
constexpr colour vein_brown = rgb(0x7c4b01);
constexpr colour amber = rgb(0xbf7402);
constexpr colour orange = rgb(0xdf8702);

/// The +y half, from the curled end of the stalk round two lobes to the tip.
mesh_data half_leaf(double tip_y) {
    const contour edge = {
        {{5.55, 0, 1.9}, stalk_brown}, {{5.3, 0.45, 1.2}, stalk_brown}, {{0.35, 0.6, 0.25}, vein_brown},
        {{-0.6, 2.6, 1.2}, amber},     {{-2.4, 4.2, 2.3}, amber},       {{-4.9, 5, 3.05}, orange},
        {{-5.7, 3.1, 1.4}, amber},     {{-7.9, 3.7, 1.7}, amber},       {{-10.25, 3.3, 1.5}, orange},
        {{-10, 1.5, 0.4}, amber},      {{-12.7, tip_y, 0}, orange},
    };
    return fan({{0, 0, 0}, vein_brown}, edge);
}

} // namespace

mesh_data build_mod_fallen_leaf() {
    constexpr double tip_y = 0.05;
    return joined({transformed(half_leaf(-tip_y), transform().scale(1, -1, 1)), half_leaf(tip_y)});
}

} // namespace fobby
