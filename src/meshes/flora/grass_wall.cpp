/*
 * Builds a panel of tall, pointed blades standing in a row along x. A constant table gives each
 * blade's place, width, tip and kind; each one is shaped about its own foot and only then moved
 * into the row.
 */
#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr double half_thickness = 0.5;

/// Dark and light blades alternate, and are turned against each other like the leaves of a screen.
struct blade_kind {
    colour foot;
    colour tip;
    double direction;
};

constexpr blade_kind dark{rgb(0x2b6923), rgb(0x34832c), 10};
constexpr blade_kind light{rgb(0x327827), rgb(0x409f35), -10};

struct blade_shape {
    blade_kind kind;
    double x;
    double width;
    /// From the middle of the foot.
    vec3 tip;
};

constexpr blade_shape blades[] = {
    {dark, -17.7993, 8.47, {-2.6, 1.93, 72}}, {light, -8.3, 7, {1.26, 3.3093, 68}},
    {dark, 0.8, 7.7, {4.476, -4.2467, 70}},   {light, 10.2, 6.776, {2.9, 1.96, 74}},
    {dark, 18.9409, 5.421, {1.9, -2.51, 68}},
};

mesh_data blade(const blade_shape& shape) {
    const double half_width = shape.width / 2;
    // The corners go round from +x toward +y; reversing them would turn the faces' winding over.
    const contour foot = points({{half_width, -half_thickness, 0},
                                 {half_width, half_thickness, 0},
                                 {-half_width, half_thickness, 0},
                                 {-half_width, -half_thickness, 0}},
                                shape.kind.foot);
    // Only the foot is turned, so a new direction twists the blade but leaves its tip in place.
    return cap(transformed(foot, transform().turn_z(shape.kind.direction)), {shape.tip, shape.kind.tip});
}

} // namespace

mesh_data build_mod_grass_wall() {
    mesh_data panel;
    // Moving comes last, so that each foot turns about its own middle: the first tip ends at x =
    // -17.7993 - 2.6 = -20.3993.
    for (const blade_shape& shape : blades) append(panel, blade(shape), transform().move(shape.x, 0, 0));
    return panel;
}

} // namespace fobby
