#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour green = rgb(0x008000);
constexpr colour dark_green = rgb(0x006c00);

/// A ribbon that hangs in a U. Its edges are given as (x, z), and the inner one lies `depth` farther along y so that
/// the loop does not vanish when seen from the side.
mesh_data hanging_loop(const std::vector<vec2>& outer_edge, const std::vector<vec2>& inner_edge, double depth) {
    constexpr double shade_height = 3;
    contour outer;
    contour inner;
    for (const vec2 point : outer_edge)
        outer.push_back({{point.x, 0, point.y}, point.y < shade_height ? dark_green : green});
    for (const vec2 point : inner_edge) inner.push_back({{point.x, depth, point.y}, green});
    return strip(inner, outer);
}

/// In the x-z plane, with a blunt tip.
mesh_data ribbon() {
    const contour body = points({{-0.75, 0, 1.5}, {0.75, 0, 1.5}, {0.93, 0, 248.58}, {-1.02, 0, 248.58}}, green);
    const contour tip = points({{-0.5, 0, 0.06}, {0, 0, -0.39}, {0.5, 0, 0.06}}, dark_green);
    return joined({face(body), face({body[0], tip[0], tip[1], tip[2], body[1]})});
}

} // namespace

mesh_data build_mod_vine_1() {
    return hanging_loop({{-6.15, 242.25}, {-5.6, 7.1}, {-3.6, 1.4}, {0.9, -1.05}, {5.9, 1.2}, {8.3, 7}, {9.45, 240}},
                        {{-4.45, 242.25}, {-3.9, 7.1}, {-2.3, 2.6}, {1, 0.7}, {4.7, 2.5}, {6.6, 7.1}, {7.71, 240}},
                        1.56);
}

mesh_data build_mod_vine_2() {
    return joined({ribbon(), transformed(ribbon(), transform().turn_z(90))});
}

mesh_data build_mod_vine_3() {
    return hanging_loop({{-4.35, 246.06}, {-3.9, 6}, {-2.5, 1}, {0.9, -1.05}, {4.1, 1}, {5.4, 6}, {6.06, 244}},
                        {{-2.63, 246.06}, {-2.2, 6.1}, {-1.2, 2}, {0.9, 0.65}, {2.8, 2}, {3.7, 6.1}, {4.34, 244}},
                        1.35);
}

} // namespace fobby
