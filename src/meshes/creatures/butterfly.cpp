/*
 * Builds a butterfly's body and its two wings as separate meshes that share one origin. The body
 * is three stretched globes in a row along x, with an antenna and legs modelled on +y and mirrored
 * to -y. The wings go the other way: the left one is modelled on -y and the right one is its
 * mirror image, so a change to either source side carries over to the other.
 */
#include "meshes/creatures/creatures.h"
#include "meshes/shapes.h"

// It faces +x, and its wings hinge on the x axis.

namespace fobby {

namespace {

constexpr colour back_grey = rgb(0x404040);
constexpr colour flank_grey = rgb(0x202020);

constexpr colour deep_magenta = rgb(0xc10061);
constexpr colour hot_pink = rgb(0xff1a8c);
constexpr colour pink = rgb(0xff4aa5);
constexpr colour light_pink = rgb(0xff80c0);

constexpr double hind_wing_droop = 10;

mesh_data segment(double centre, vec3 half_axes) {
    // The scale follows the turns, so half_axes are measured along the final x, y and z, and the
    // move comes last so that it is not scaled.
    const transform where =
        transform().turn_y(-90).turn_x(90).scale(half_axes.x, half_axes.y, half_axes.z).move(centre, 0, 0);
    return painted(transformed(globe(1, 4, white), where), [](vec3 at) {
        // The exact test works only while the segment is centred on z 0; a move in z would lose
        // the flank colour.
        if (at.z == 0) return flank_grey;
        return at.z > 0 ? back_grey : black;
    });
}

mesh_data right_antenna() {
    return face(points({{6, 2, 0}, {17, 9, 3}, {15, 9, 3}}, flank_grey));
}

/// The rear leg is the front one swung back a quarter turn about the line across the thorax through this point.
constexpr vec3 leg_swing_centre{0.17, 0, 0.6164};

/// Front, middle and rear, each from its foot.
mesh_data right_legs() {
    const mesh_data front = face(points({{3.9, 3, -3.7}, {1.3, 2, -1.6}, {2.1, 2.1, -0.9}}, black));
    const mesh_data middle = face(points({{-0.0586, 3.35, -4.274}, {-0.5, 2.2, -1.5}, {0.5, 2.2, -1.5}}, black));
    // Moving the centre to the origin and back makes the turn pivot there: the front foot at (3.9,
    // 3, -3.7) lands near (-4.15, 3, -3.11).
    const mesh_data rear = transformed(front, transform().move(-leg_swing_centre).turn_y(-90).move(leg_swing_centre));
    return joined({front, middle, rear});
}

mesh_data fore_wing() {
    const contour outline{{{-2, -2, 0}, deep_magenta}, {{-6, -16, 0}, pink},       {{-5, -26, 0}, light_pink},
                          {{4, -31, 0}, light_pink},   {{10, -35, 0}, light_pink}, {{17, -39, 0}, light_pink},
                          {{19, -30, 0}, pink},        {{17, -20, 0}, hot_pink},   {{2, -1, 0}, deep_magenta}};
    // The outline is slightly hollow at corner 3, so cuts from 3 to 0 and from 4 to 7 leave three
    // convex pieces.
    return faces(outline, {{3, 0, 1, 2}, {4, 5, 6, 7}, {3, 4, 7, 8, 0}});
}

mesh_data hind_wing() {
    return face({{{-3, -1, 0}, deep_magenta},
                 {{-23, -4, 0}, light_pink},
                 {{-29, -14, 0}, light_pink},
                 {{-25, -22, 0}, light_pink},
                 {{-14, -25, 0}, light_pink},
                 {{-5, -16, 0}, pink},
                 {{-1, -2, 0}, deep_magenta}});
}

} // namespace

mesh_data build_mod_butterfly() {
    // Neighbours overlap to leave no gap: the abdomen ends at x -2.4, inside the thorax, which
    // starts at -4.5.
    const mesh_data abdomen = segment(-9, {6.6, 2.4, 2.4});
    const mesh_data thorax = segment(0, {4.5, 3, 3});
    const mesh_data head = segment(5, {2, 3, 2});
    const mesh_data antenna = right_antenna();
    const mesh_data legs = right_legs();
    return joined({abdomen, thorax, antenna, head, mirrored_across_y(antenna), legs, mirrored_across_y(legs)});
}

mesh_data build_mod_butterfly_wing_left() {
    // Both wings are flat at z 0 and overlap near the root, so the tilt also keeps them out of one
    // plane.
    return joined({fore_wing(), transformed(hind_wing(), transform().turn_x(-hind_wing_droop))});
}

mesh_data build_mod_butterfly_wing_right() {
    return mirrored_across_y(build_mod_butterfly_wing_left());
}

} // namespace fobby
