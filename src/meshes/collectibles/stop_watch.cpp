#include "meshes/collectibles/collectibles.h"

#include "meshes/collectibles/outline_shell.h"

#include <cmath>
#include <functional>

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
constexpr double case_radius = 36;
constexpr double edge_radius = 31.1769;
constexpr double edge_z = 9;
constexpr double dial_z = 4.5;
constexpr double hands_z = 6.75;
constexpr double glass_z = 13.5;
constexpr double glass_alpha = 0.5;

/// The outline of a button: an eight-sided tube from inside the case to beyond the button's end. Its cross-sections
/// are not square to it but face toward `cut`, and reach `half_width` across within that plane.
struct sleeve {
    vec3 mouth;
    vec3 end;
    double cut;
    double half_width;
    double half_height;
};

constexpr sleeve sleeves[] = {{{8.3985, -32.5259, 0}, {13.1774, -48.5678, 0}, 283.6905, 6.5337, 6.4462},
                              {{-8.8101, -33.3044, 0}, {-12.6968, -46.4263, 0}, 256.3095, 5.3901, 5.3181}};

vertex on_edge(double azimuth, double z, colour tint) {
    return {polar(azimuth, edge_radius, z), tint};
}

/// The corners of each twelfth of the watch, going round from `first` by `step` degrees.
mesh_data round_the_watch(double first, double step, const std::function<mesh_data(double, double)>& twelfth) {
    mesh_data whole;
    for (int i = 0; i < sides; ++i) append(whole, twelfth(first + step * i, first + step * (i + 1)));
    return whole;
}

mesh_data case_band() {
    // Each twelfth begins with the first halves of its lower and upper quads.
    return round_the_watch(285, 30, [](double a, double b) {
        const vertex bulge_a{polar(a, case_radius), dark_yellow};
        const vertex bulge_b{polar(b, case_radius), dark_yellow};
        return faces({on_edge(a, -edge_z, yellow), on_edge(b, -edge_z, yellow), bulge_a, bulge_b,
                      on_edge(a, edge_z, yellow), on_edge(b, edge_z, yellow)},
                     {{0, 1, 3}, {2, 3, 5}, {3, 2, 0}, {5, 4, 2}});
    });
}

mesh_data dial() {
    return round_the_watch(225, -30, [](double a, double) {
        return face({on_edge(a, dial_z, dark_grey), on_edge(a + 30, dial_z, dark_grey), {{0, 0, dial_z}, dark_grey}});
    });
}

double within_a_turn(double azimuth) {
    return std::fmod(azimuth + 360, 360);
}

/// The half of the back toward the buttons, the top of the icon, catches the light.
colour back_tint(double azimuth) {
    return within_a_turn(azimuth) > 150 ? silver : light_grey;
}

mesh_data back() {
    return round_the_watch(255, -30, [](double a, double b) {
        return face(
            {on_edge(a, -edge_z, back_tint(a)), on_edge(b, -edge_z, back_tint(b)), {{0, 0, -edge_z}, light_grey}});
    });
}

/// The side of the recess that the dial sits in.
mesh_data bezel() {
    return round_the_watch(315, 30, [](double a, double b) {
        return faces({on_edge(a, dial_z, dark_grey), on_edge(a, edge_z, dark_grey), on_edge(b, dial_z, dark_grey),
                      on_edge(b, edge_z, dark_grey)},
                     {{0, 1, 2}, {1, 3, 2}});
    });
}

mesh_data hand(double azimuth, double half_width) {
    constexpr double root = 3.182;
    constexpr double tip = 25.4558;
    const mesh_data blade = face(points({{root, half_width, 0}, {root, -half_width, 0}, {tip, 0, 0}}, silver));
    return transformed(blade, transform().turn_z(-azimuth).move(0, 0, hands_z));
}

/// A highlight toward the top left of the icon and a shade toward the bottom right.
colour glass_tint(double azimuth) {
    const double turned = within_a_turn(azimuth);
    if (turned > 210 && turned < 270) return pale_cyan;
    if (turned < 120) return dark_cyan;
    return cyan;
}

mesh_data glass() {
    const mesh_data dome = round_the_watch(225, -30, [](double a, double) {
        return face(
            {on_edge(a, edge_z, glass_tint(a)), on_edge(a + 30, edge_z, glass_tint(a + 30)), {{0, 0, glass_z}, cyan}});
    });
    return with_alpha(dome, glass_alpha);
}

/// A point of a button that points along +x: `along` it, and `out` from its axis at `angle` from +y toward +z.
vertex on_button(double along, double out, double angle, colour tint) {
    return {{along, out * cos_degrees(angle), out * sin_degrees(angle)}, tint};
}

/// A side of a button's prism between two of its edges, from the top corner down.
mesh_data button_side(const vertex& outer_1, const vertex& outer_2, const vertex& inner_2, const vertex& inner_1) {
    return faces({outer_1, outer_2, inner_2, inner_1}, {{0, 1, 2}, {2, 3, 0}});
}

mesh_data stem() {
    constexpr double inner = 33.75;
    constexpr double outer = 38.25;
    constexpr double radius = 2.25;
    constexpr int facets = 5;
    constexpr double facet_turn = 360.0 / facets;
    mesh_data tube;
    for (int facet = 0; facet < facets; ++facet) {
        const double top = 90 - facet_turn * facet; // in degrees round the stem, from its top
        const double next = top - facet_turn;
        append(tube, button_side(on_button(outer, radius, top, light_grey), on_button(outer, radius, next, light_grey),
                                 on_button(inner, radius, next, silver), on_button(inner, radius, top, silver)));
    }
    return tube;
}

/// Knurled: its facets are dark and light by turns, each with its share of both ends.
mesh_data knurled_cap() {
    constexpr double inner = 38.25;
    constexpr double outer = 47.25;
    constexpr double radius = 4.5;
    mesh_data cap;
    for (int facet = 0; facet < 8; ++facet) {
        const double top = 90 - 45 * facet;
        const double bottom = top - 45;
        const colour tint = facet % 2 == 0 ? dark_grey : silver;
        append(cap, button_side(on_button(outer, radius, top, tint), on_button(outer, radius, bottom, tint),
                                on_button(inner, radius, bottom, tint), on_button(inner, radius, top, tint)));
        append(cap, face({on_button(outer, radius, top, silver),
                          {{outer, 0, 0}, light_grey},
                          on_button(outer, radius, bottom, silver)}));
        append(cap, face({on_button(inner, radius, bottom, silver),
                          {{inner, 0, 0}, light_grey},
                          on_button(inner, radius, top, silver)}));
    }
    return cap;
}

/// Scaled about the point where it leaves the case.
mesh_data button(double azimuth, double size) {
    const transform fitted_on = transform().move(-case_radius, 0, 0).scale(size).move(case_radius, 0, 0);
    return transformed(joined({stem(), knurled_cap()}), fitted_on.turn_z(-azimuth));
}

/// A corner of one of the sleeve's cross-sections about `centre`, at `angle` from its across direction toward +z.
vertex on_sleeve(const sleeve& tube, const vec3& centre, double angle) {
    const vec3 across = polar(tube.cut + 90, tube.half_width * cos_degrees(angle));
    return {centre + across + vec3(0, 0, tube.half_height * sin_degrees(angle)), black};
}

/// Made a facet at a time as the cap is, from the top down, without the cap's inner end.
mesh_data sleeve_tube(const sleeve& tube) {
    mesh_data shell;
    for (int facet = 0; facet < 8; ++facet) {
        const double top = 90 - 45 * facet;
        const double bottom = top - 45;
        append(shell, button_side(on_sleeve(tube, tube.end, top), on_sleeve(tube, tube.end, bottom),
                                  on_sleeve(tube, tube.mouth, bottom), on_sleeve(tube, tube.mouth, top)));
        append(shell, face({on_sleeve(tube, tube.end, top), {tube.end, black}, on_sleeve(tube, tube.end, bottom)}));
    }
    return shell;
}

} // namespace

mesh_data build_mod_stop_watch_shaded() {
    // The glass is see-through, so it comes after everything that lies under it.
    return joined({case_band(), dial(), back(), bezel(), hand(150, 3.182), hand(15, 1.591), glass(), button(285, 1),
                   button(255, 0.75)});
}

mesh_data build_mod_stop_watch_outline() {
    mesh_data hull = transformed(joined({case_band(), back(), glass()}), transform().scale(1.09725, 1.09725, 1.18388));
    for (const sleeve& tube : sleeves) append(hull, sleeve_tube(tube));
    return outline_shell(hull);
}

} // namespace fobby
