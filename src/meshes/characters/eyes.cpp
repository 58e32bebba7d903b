#include "meshes/characters/figure.h"

#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour eye_edge = rgb(0xf0f0f0);
constexpr colour pupil_edge = rgb(0x484848);
constexpr colour eyelid = rgb(0xdacb9e);

constexpr double half_width = 1.3175;
constexpr double half_height = 2;
constexpr double face_slope = 6.5;
constexpr double outward_lean = 2.7;
constexpr double pupil_squint = 0.154;
constexpr double lid_pinch = 0.25;

struct eye_place {
    vec3 centre;
    double azimuth;
    /// The sign of y on this side of the face.
    double side;
};

// Not quite mirror images: a perfectly even face looks machined.
constexpr eye_place eye_places[] = {{{2.876, 1.297, 4.891}, 22.9, 1}, {{2.808, -1.445, 4.882}, -22.4, -1}};

/// From an eye's own space, where it looks along +x from the origin.
transform onto_face(const eye_place& eye) {
    return transform().turn_x(eye.side * outward_lean).turn_y(face_slope).turn_z(-eye.azimuth).move(eye.centre);
}

/// A row across the oval at a latitude: its two edges on the face and two points that bulge out between them.
contour eye_row(double latitude, double bulge) {
    const double z = half_height * sin_degrees(latitude);
    const double edge = half_width * cos_degrees(latitude);
    const double inner = edge * cos_degrees(45);
    return {
        {{0, -edge, z}, eye_edge}, {{bulge, -inner, z}, white}, {{bulge, inner, z}, white}, {{0, edge, z}, eye_edge}};
}

mesh_data eye_white(const transform& where, eye_state state) {
    const double pinch = state == eye_state::closed ? lid_pinch : 0;
    const contour bottom = transformed(points({{0, 0, -half_height}}, eye_edge), where);
    const contour lower = transformed(eye_row(-45, 0.273), where.move(0, 0, pinch));
    const contour middle = transformed(eye_row(0, 0.33), where);
    const contour upper = transformed(eye_row(45, 0.273), where.move(0, 0, -pinch));
    const contour top = transformed(points({{0, 0, half_height}}, eye_edge), where);

    const mesh_data tips = joined({sheet({bottom, lower}), sheet({upper, top})});
    const mesh_data centre = sheet({lower, middle, upper});
    return joined({state == eye_state::open ? tips : painted(tips, eyelid),
                   state == eye_state::closed ? painted(centre, eyelid) : centre});
}

mesh_data pupil(double side) {
    const mesh_data cone = lathe(8, {{0.5, 0.335, pupil_edge}, {0, 0.49, black}});
    return transformed(cone, transform().turn_y(-90).move(0, -side * pupil_squint, 0));
}

} // namespace

mesh_data figure_eyes(eye_state state) {
    mesh_data eyes;
    for (const eye_place& eye : eye_places) {
        append(eyes, eye_white(onto_face(eye), state));
        if (state != eye_state::closed) append(eyes, pupil(eye.side), onto_face(eye));
    }
    return eyes;
}

} // namespace fobby
