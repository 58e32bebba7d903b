#include "meshes/collectibles/collectibles.h"

#include "meshes/collectibles/outline_shell.h"

#include <array>

// The watch lies on its back with its buttons toward -y, which is up on the screen.

namespace fobby {

namespace {

constexpr colour yellow = rgb(0xffff00);
constexpr colour dark_yellow = rgb(0xc4c400);
constexpr colour dark_grey = rgb(0x404040);
constexpr colour light_grey = rgb(0xaeaeae);
constexpr colour silver = rgb(0xc0c0c0);
constexpr colour cyan = rgb(0x00ffff);
constexpr colour pale_cyan = rgb(0x93ffff);
constexpr colour dark_cyan = rgb(0x00cece);

constexpr int sides = 12;
constexpr double first_corner = 15;
constexpr double case_radius = 36;
constexpr double edge_radius = 31.1769;
constexpr double edge_z = 9;
constexpr double dial_z = 4.5;
constexpr double hands_z = 6.75;
constexpr double glass_z = 13.5;
constexpr double glass_alpha = 0.5;

/// The outline of a button: a tube from inside the case to beyond the button's end.
struct sleeve {
    vec3 mouth;
    vec3 end;
    double azimuth;
    double half_width;
    double half_height;
};

constexpr sleeve sleeves[] = {{{8.3985, -32.5259, 0}, {13.1774, -48.5678, 0}, 283.7, 6.5254, 6.4462},
                              {{-8.8101, -33.3044, 0}, {-12.6968, -46.4263, 0}, 256.3, 5.3837, 5.3181}};

mesh_data turned(const std::vector<lathe_ring>& profile) {
    return lathe(sides, profile, first_corner);
}

contour edge_ring(double z, const std::array<colour, sides>& tints) {
    contour loop = ring(sides, edge_radius, z, white, first_corner);
    for (int i = 0; i < sides; ++i) loop[i].tint = tints[i];
    return loop;
}

mesh_data case_band() {
    return turned({{edge_radius, -edge_z, yellow}, {case_radius, 0, dark_yellow}, {edge_radius, edge_z, yellow}});
}

mesh_data back() {
    const contour rim = edge_ring(-edge_z, {light_grey, light_grey, light_grey, light_grey, light_grey, silver, silver,
                                            silver, silver, silver, silver, silver});
    return cap(reversed(rim), {{0, 0, -edge_z}, light_grey});
}

mesh_data dial() {
    return turned({{edge_radius, edge_z, dark_grey}, {edge_radius, dial_z, dark_grey}, {0, dial_z, dark_grey}});
}

mesh_data hand(double azimuth, double half_width) {
    constexpr double root = 3.182;
    constexpr double tip = 25.4558;
    const mesh_data blade = face(points({{root, half_width, 0}, {root, -half_width, 0}, {tip, 0, 0}}, silver));
    return transformed(blade, transform().turn_z(-azimuth).move(0, 0, hands_z));
}

mesh_data glass() {
    const contour rim = edge_ring(
        edge_z, {dark_cyan, dark_cyan, dark_cyan, dark_cyan, cyan, cyan, cyan, pale_cyan, pale_cyan, cyan, cyan, cyan});
    return with_alpha(cap(rim, {{0, 0, glass_z}, cyan}), glass_alpha);
}

/// Lays a shape that stands along z on its side, pointing toward `azimuth`, with its +x side on top.
transform pointing(double azimuth) {
    return transform().turn_y(90).turn_z(180 - azimuth);
}

/// Knurled: its facets are light and dark by turns.
mesh_data button_head(double foot, double top) {
    constexpr int facets = 8;
    const contour lower = ring(facets, 4.5, foot, silver);
    const contour upper = transformed(lower, transform().move(0, 0, top - foot));
    const mesh_data light_facet = face({lower[0], lower[1], upper[1], upper[0]});
    const mesh_data dark_facet = painted(face({lower[1], lower[2], upper[2], upper[1]}), dark_grey);
    return joined({repeated_around(joined({light_facet, dark_facet}), facets / 2),
                   cap(upper, {{0, 0, top}, light_grey}), cap(reversed(lower), {{0, 0, foot}, light_grey})});
}

mesh_data button(double azimuth, double size) {
    const mesh_data stem = lathe(5, {{2.25, -2.25, silver}, {2.25, 2.25, light_grey}});
    return transformed(joined({stem, button_head(2.25, 11.25)}),
                       transform().scale(size).move(0, 0, case_radius).then(pointing(azimuth)));
}

mesh_data sleeve_tube(const sleeve& tube) {
    const contour section = ring(8, 1, 0, black);
    const transform shape = transform().scale(tube.half_height, tube.half_width, 1).then(pointing(tube.azimuth));
    return loft(
        {transformed(section, shape.move(tube.mouth)), transformed(section, shape.move(tube.end)), {{tube.end}}});
}

} // namespace

mesh_data build_mod_stop_watch_shaded() {
    // The glass is see-through, so it comes after everything that lies under it.
    return joined(
        {case_band(), dial(), back(), hand(150, 3.182), hand(15, 1.591), glass(), button(285, 1), button(255, 0.75)});
}

mesh_data build_mod_stop_watch_outline() {
    mesh_data hull = transformed(joined({case_band(), back(), glass()}), transform().scale(1.09725, 1.09725, 1.18388));
    for (const sleeve& tube : sleeves) append(hull, sleeve_tube(tube));
    return outline_shell(hull);
}

} // namespace fobby
