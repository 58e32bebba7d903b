#include "meshes/characters/figure.h"

#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour sole_beige = rgb(0xd0be9d);
// Neighbouring columns differ by a shade, which streaks the body like a real stem.
constexpr colour light_cream = rgb(0xe0d6b1);
constexpr colour middle_cream = rgb(0xdfd2ac);
constexpr colour dark_cream = rgb(0xddcfa6);
constexpr colour light_neck = rgb(0xe6dcbf);
constexpr colour dark_neck = rgb(0xe3d9b7);

vertex sole_point(double azimuth) {
    return {polar(azimuth, 2.8284, -0.7071), sole_beige};
}

vertex base_point(double azimuth, colour tint) {
    return {polar(azimuth, 4), tint};
}

vertex neck_point(double azimuth, colour tint) {
    return {polar(azimuth, 3.2, 8), tint};
}

/// From the edge of the face round to the middle of the back.
struct flank {
    contour sole = {sole_point(67.5), sole_point(90),    sole_point(112.5),
                    sole_point(135),  sole_point(157.5), sole_point(180)};
    contour base = {base_point(67.5, dark_cream), base_point(90, light_cream),     base_point(112.5, dark_cream),
                    base_point(135, light_cream), base_point(157.5, middle_cream), base_point(180, light_cream)};
    contour neck = {{polar(71.8, 3.113, 8), dark_neck}, neck_point(90, light_neck),   neck_point(112.5, dark_neck),
                    neck_point(135, light_neck),        neck_point(157.5, dark_neck), neck_point(180, light_neck)};
};

/// The +y half of the front, where the body is pressed flat to carry an eye.
mesh_data half_front(const flank& side, const vertex& bottom) {
    enum {
        pole,
        sole_0,
        sole_45,
        sole_side,
        base_0,
        base_22,
        base_45,
        base_side,
        chin,
        cheek,
        brow,
        temple,
        neck_side
    };
    const contour corners = {bottom,
                             sole_point(0),
                             sole_point(45),
                             side.sole[0],
                             base_point(0, dark_cream),
                             {polar(22.1, 3.979), dark_cream},
                             base_point(45, light_cream),
                             side.base[0],
                             {polar(0, 3.8, 1.75), middle_cream},
                             {polar(21.7, 3.38, 2.86), dark_cream},
                             {polar(0, 2.985, 8.431), dark_neck},
                             {polar(57, 3.365, 8.287), light_neck},
                             side.neck[0]};
    const mesh_data sole = faces(corners, {{pole, sole_side, sole_45, sole_0},
                                           {base_22, base_0, sole_0, sole_45, base_45},
                                           {sole_45, sole_side, base_side, base_45}});
    const mesh_data jaw = faces(corners, {{base_22, base_45, cheek, chin, base_0}});
    const mesh_data eye_bed = faces(corners, {{cheek, base_45, temple, brow, chin}});
    const mesh_data jowl = faces(corners, {{base_side, neck_side, temple, base_45}});
    return joined({sole, jaw, eye_bed, jowl});
}

} // namespace

mesh_data figure_body() {
    const vertex bottom{{0, 0, -1}, sole_beige};
    const flank side;
    const mesh_data half = joined({half_front(side, bottom), sheet({{bottom}, side.sole, side.base, side.neck})});
    return joined({half, placed(half, transform().scale(1, -1, 1))});
}

} // namespace fobby
