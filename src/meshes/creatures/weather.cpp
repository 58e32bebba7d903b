/*
 * Builds small weather shapes from constants alone, so each call gives the same mesh. The flat
 * ones are a single strip or fan of vertices; only the splash has depth, put together from copies
 * of one spike. The rain shapes carry their alpha in the vertices, while the snow shapes set none
 * here.
 */
#include "meshes/creatures/creatures.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour rain_teal = rgb(0x009797);

} // namespace

mesh_data build_mod_rain_drop() {
    // Each vertex after the second adds a triangle with the two before it, so the corners must
    // zigzag between +x and -x: six give four triangles, all in the plane y = 0.
    return {primitive_kind::triangle_strip,
            {{{0, 0, 6}, rain_teal, 0.3},
             {{2.6, 0, 0}, rain_teal, 0.6},
             {{-2.56, 0, 0}, rain_teal, 0.6},
             {{2, 0, -2}, rain_teal, 0.8},
             {{-2, 0, -2}, rain_teal, 0.8},
             {{0, 0, -3}, rain_teal, 0.8}}};
}

mesh_data build_mod_rain_drop_splat() {
    // Narrows from radius 1.5 at z = 0 to a point at 2.5, so the copy raised by 3.5 peaks at z =
    // 6.
    const mesh_data droplet = lathe(4, {{1.5, 0, rain_teal, 0.5}, {0, 2.5, rain_teal, 0.5}});
    mesh_data splash;
    for (const vec3 at : {vec3(-3.5, -1.5, 1.5), vec3(3.5, -2.5, 3.5), vec3(1.5, 4.5, 2.5)}) {
        append(splash, droplet, transform().move(at));
    }
    return splash;
}

mesh_data build_mod_rain_puddle() {
    const contour shore = points({{0, -14, 0},
                                  {8, -13, 0},
                                  {16, -9, 0},
                                  {20, -1, 0},
                                  {17, 7, 0},
                                  {10, 11, 0},
                                  {6, 18, 0},
                                  {-1, 20, 0},
                                  {-9, 17, 0},
                                  {-13, 10, 0},
                                  {-19, 3, 0},
                                  {-17, -6, 0},
                                  {-8, -11, 0}},
                                 rgb(0x008080));
    // Closing repeats the first shore corner, without which the last of the thirteen triangles
    // would be a gap.
    return fan({{0, 0, 0}, rgb(0x005959), 0.8}, closed(with_alpha(shore, 0.5)));
}

/// Nearly regular, from the bottom corner round by the west.
mesh_data build_mod_snow_flake() {
    // The first corner serves as the fan's hub, so eight corners give six triangles; the outline
    // must stay convex.
    return {primitive_kind::triangle_fan, points({{0, 0, -0.7},
                                                  {-0.49, 0, -0.495},
                                                  {-0.693, 0, 0},
                                                  {-0.49, 0, 0.485},
                                                  {0, 0, 0.686},
                                                  {0.495, 0, 0.485},
                                                  {0.7, 0, 0},
                                                  {0.495, 0, -0.495}},
                                                 rgb(0xe1eae9))};
}

/// White, to take the colour and the alpha that it is drawn with.
mesh_data build_mod_snow_track() {
    return {primitive_kind::triangle_fan, ring(12, 8, 0, white, 90)};
}

} // namespace fobby
