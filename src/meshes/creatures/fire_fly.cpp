#include "meshes/creatures/creatures.h"
#include "meshes/shapes.h"

// It faces +x, with the origin inside its glowing butt.

namespace fobby {

namespace {

constexpr colour olive = rgb(0x5e6a40);
constexpr colour dark_olive = rgb(0x495232);
constexpr colour deep_olive = rgb(0x384026);
constexpr colour khaki = rgb(0x837e47);
constexpr colour yellow = rgb(0xffff00);

constexpr double girth = 1.5589;

/// A hexagon round the x axis, from its bottom corner.
contour hoop(double x, double radius, colour tint) {
    return transformed(ring(6, radius, x, tint), transform().turn_y(-90));
}

/// Laid side by side from the upper corner on +y down that side, under the belly, up the -y side and over the back.
/// Each side gives the rear half of its middle, the rear tip, the front tip and the front half of its middle.
mesh_data spindle(const vertex& rear_tip, const contour& rear, const contour& front, const vertex& front_tip) {
    constexpr int sides = 6;
    constexpr int upper_right = 2;
    mesh_data shape;
    for (int i = 0; i < sides; ++i) {
        const int a = (upper_right - i + sides) % sides;
        const int b = (a + 1) % sides;
        append(shape, joined({face({rear[a], rear[b], front[a]}), face({rear[b], rear[a], rear_tip}),
                              face({front[a], front[b], front_tip}), face({front[b], front[a], rear[b]})}));
    }
    return shape;
}

contour body_hoop(double x, double radius) {
    contour corners = hoop(x, radius, olive);
    corners[0].tint = deep_olive;
    corners[1].tint = corners[5].tint = dark_olive;
    return corners;
}

mesh_data body() {
    return spindle({{1.26, 0, 0}, olive}, body_hoop(1.935, 1.1692), body_hoop(4.2, girth), {{5.1, 0, 0}, olive});
}

mesh_data head() {
    const contour neck = transformed(hoop(4.95, 0.7794, black), transform().scale(1, 1.3333, 1).move(0, 0, 0.6));
    contour brow = transformed(hoop(6.15, 0.7015, black), transform().scale(1, 1.4814, 1).move(0, 0, 0.54));
    for (const int chin : {5, 0, 1}) brow[chin].position.x += 0.3;
    return spindle({{4.5, 0, 0.6}, black}, neck, brow, {{6.6, 0, 0.54}, black});
}

/// Both wings seen from above, the one on -y first, and then both seen from below.
mesh_data wings(vec3 beat) {
    const vertex root{{4.1383, 0.6, 1.35}, khaki};
    const vertex outer{vec3(-0.0187, 4.5, 3.75) + beat, khaki, 0};
    const vertex rear{vec3(-3.1363, 3.3, 5.55) + beat, khaki, 0};
    const auto far = [](vertex corner) {
        corner.position.y = -corner.position.y;
        return corner;
    };
    return joined({face({far(outer), far(root), far(rear)}), face({root, outer, rear}),
                   face({far(outer), far(rear), far(root)}), face({root, rear, outer})});
}

mesh_data fire_fly(vec3 beat) {
    return joined({body(), head(), wings(beat)});
}

} // namespace

mesh_data build_mod_fire_fly_1() {
    return fire_fly({0, 0, 0});
}

mesh_data build_mod_fire_fly_2() {
    return fire_fly({3.3, 0, 2.4});
}

mesh_data build_mod_fire_fly_butt() {
    return spindle({{-1.8, 0, 0}, yellow}, hoop(-0.6, girth, yellow), hoop(1.2, 1.2626, yellow), {{2.1, 0, 0}, yellow});
}

mesh_data build_mod_fire_fly_glow() {
    const vertex centre{{0, 0, 0}, yellow};
    const contour rim = closed(with_alpha(ring(12, 4.5, 0, yellow), 0));
    mesh_data glow;
    for (std::size_t k = 0; k + 1 < rim.size(); ++k) append(glow, face({rim[k + 1], centre, rim[k]}));
    return glow;
}

} // namespace fobby
