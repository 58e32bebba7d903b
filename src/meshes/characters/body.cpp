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

/// The rows of the +y half of the body, each from the middle of the face round to the middle of the back.
struct half_body {
    contour sole;
    contour base;
    contour neck;
};

contour sole_row() {
    contour row;
    for (const double azimuth : {0.0, 45.0, 67.5, 90.0, 112.5, 135.0, 157.5, 180.0})
        row.push_back({polar(azimuth, 2.8284, -0.7071), sole_beige});
    return row;
}

contour base_row() {
    return {{polar(0, 4), dark_cream},    {polar(22.1, 3.979), dark_cream}, {polar(45, 4), light_cream},
            {polar(67.5, 4), dark_cream}, {polar(90, 4), light_cream},      {polar(112.5, 4), dark_cream},
            {polar(135, 4), light_cream}, {polar(157.5, 4), middle_cream},  {polar(180, 4), light_cream}};
}

contour neck_row() {
    return {{polar(0, 2.985, 8.431), dark_neck}, {polar(57, 3.365, 8.287), light_neck},
            {polar(71.8, 3.113, 8), dark_neck},  {polar(90, 3.2, 8), light_neck},
            {polar(112.5, 3.2, 8), dark_neck},   {polar(135, 3.2, 8), light_neck},
            {polar(157.5, 3.2, 8), dark_neck},   {polar(180, 3.2, 8), light_neck}};
}

contour last_points(const contour& row, int count) {
    return {row.end() - count, row.end()};
}

mesh_data underside(const half_body& half) {
    const auto& [sole, base, neck] = half;
    const contour bottom = points({{0, 0, -1}}, sole_beige);
    const mesh_data toe = face({sole[0], sole[1], base[2], base[1], base[0]});
    return joined({sheet({bottom, sole}), toe, sheet({last_points(sole, 7), last_points(base, 7)})});
}

/// The +y side of the body in the pieces that it is listed by.
struct body_side {
    /// The front below and beside the eye.
    mesh_data cheek;
    mesh_data temple;
    /// The sector of the flank next to the temple.
    mesh_data shoulder;
    mesh_data back;
    mesh_data underside;
};

/// The front is pressed flat on either side of its ridge, to carry an eye.
body_side side_of(const half_body& half) {
    const auto& [sole, base, neck] = half;
    const vertex chin{polar(0, 3.8, 1.75), middle_cream};
    const vertex cheek{polar(21.7, 3.38, 2.86), dark_cream};
    const mesh_data jaw = face({base[1], base[2], cheek, chin, base[0]});
    const mesh_data eye_bed = face({cheek, base[2], neck[1], neck[0], chin});
    return {.cheek = joined({jaw, eye_bed}),
            .temple = face({base[2], base[3], neck[2], neck[1]}),
            .shoulder = sheet({{base[3], base[4]}, {neck[2], neck[3]}}),
            .back = sheet({last_points(base, 5), last_points(neck, 5)}),
            .underside = underside(half)};
}

body_side mirrored(const body_side& side) {
    const auto across = [](const mesh_data& piece) { return transformed(piece, transform().scale(1, -1, 1)); };
    return {across(side.cheek), across(side.temple), across(side.shoulder), across(side.back), across(side.underside)};
}

} // namespace

body_pieces figure_body() {
    const body_side near = side_of({sole_row(), base_row(), neck_row()});
    const body_side far = mirrored(near);
    return {.near_side = joined({near.cheek, near.back, near.underside}),
            .rest = joined({near.shoulder, far.shoulder, far.back, near.temple, far.cheek, far.temple, far.underside})};
}

} // namespace fobby
