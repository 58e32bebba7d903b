#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr int petal_count = 8;
constexpr double rim_radius = 4;
constexpr double shoulder_radius = 2.8284;

constexpr colour gold = rgb(0xe9c810);
constexpr colour dark_gold = rgb(0xc9ad0e);
constexpr colour calyx_rim_green = rgb(0x009b4e);
constexpr colour calyx_green = rgb(0x00773c);
constexpr colour stem_foot_green = rgb(0x13712f);

/// The petal between azimuths 45 and 90. Each pair of points goes by rising azimuth.
struct petal_shape {
    colour crest_tint;
    colour margin_tint;
    vec3 inner_crest[2];
    vec3 outer_crest[2];
    vec3 inner_margin[2];
    vec3 outer_margin[2];
};

constexpr petal_shape daisy_petal{
    .crest_tint = rgb(0xefefef),
    .margin_tint = rgb(0xdddddd),
    .inner_crest = {{8, 11, 2}, {3, 14, 2}},
    .outer_crest = {{9, 15, 1}, {6, 17, 1}},
    .inner_margin = {{9, 10, 1}, {2, 14, 1}},
    .outer_margin = {{10, 15, 0}, {6, 18, 0}},
};

constexpr petal_shape red_petal{
    .crest_tint = rgb(0xb90000),
    .margin_tint = rgb(0x970000),
    .inner_crest = {{9, 10, 2}, {2, 14, 2}},
    .outer_crest = {{10, 14, 1}, {4, 17, 1}},
    .inner_margin = {{10, 9, 1}, {0, 14, 0.8}},
    .outer_margin = {{12, 14, 0}, {4, 18, 0}},
};

/// Off the middle of its sector, so that the petals turn like a pinwheel.
constexpr vec3 petal_tip{9, 18, -1};

/// A raised crest with a skirt that falls from it to the outline.
mesh_data petal(const petal_shape& shape) {
    const contour crest = points(
        {shape.inner_crest[0], shape.outer_crest[0], shape.outer_crest[1], shape.inner_crest[1]}, shape.crest_tint);
    const contour outline = points({polar(45, rim_radius), shape.inner_margin[0], shape.outer_margin[0], petal_tip,
                                    shape.outer_margin[1], shape.inner_margin[1], polar(90, rim_radius)},
                                   shape.margin_tint);
    return joined({face(crest), stitched(closed(outline), closed(crest), "_^__^__^_^_")});
}

/// The points of the heart at one height, from azimuth 0 to 45; a single one on the axis.
contour arc(double radius, double z, colour tint) {
    if (radius == 0) return points({{0, 0, z}}, tint);
    return points({polar(0, radius, z), polar(45, radius, z)}, tint);
}

/// An eighth of the heart under the petals: the calyx below it and the golden dome above.
mesh_data heart_sector() {
    const mesh_data calyx = sheet(
        {arc(0, -5, calyx_green), arc(shoulder_radius, -2.7071, calyx_green), arc(rim_radius, 0, calyx_rim_green)});
    const mesh_data dome =
        sheet({arc(rim_radius, 0, dark_gold), arc(shoulder_radius, 0.7071, gold), arc(0, 1, dark_gold)});
    return joined({calyx, dome});
}

/// The petals were laid by falling azimuth, from the one that ends on -x.
mesh_data petal_ring(const petal_shape& shape) {
    mesh_data ring;
    for (int i = 0; i < petal_count; ++i) append(ring, petal(shape), transform().turn_z(-90.0 + 45.0 * i));
    return ring;
}

mesh_data flower_head(const petal_shape& shape, double alpha) {
    return with_alpha(joined({repeated_around(heart_sector(), petal_count), petal_ring(shape)}), alpha);
}

} // namespace

mesh_data build_mod_daisy(double alpha) {
    return flower_head(daisy_petal, alpha);
}

mesh_data build_mod_red_flower(double alpha) {
    return flower_head(red_petal, alpha);
}

mesh_data build_mod_flower_stem() {
    return strip(closed(ring(6, 2.5, 0, stem_foot_green)), closed(ring(6, 1.5, 16, calyx_green)));
}

} // namespace fobby
