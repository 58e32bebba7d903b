#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour midrib_green = rgb(0x1f612b);
constexpr colour edge_green = rgb(0x257233);

constexpr vec3 tip{0, 18, -2};

/// From one corner of the stalk's end along the middle of the blade.
contour midrib(vec3 stalk_corner) {
    return points({stalk_corner, {0, 5, 1}, {0, 9, 2}, {0, 14, 1}}, midrib_green);
}

} // namespace

mesh_data build_mod_leaf() {
    // A flat stalk, and a joint that rises from its end to the midrib.
    const contour stalk = points({{-1, 0, 0}, {1, 0, 0}, {1, 3, 0}, {0, 5, 1}, {-1, 3, 0}}, midrib_green);
    const contour plain_edge = points({{-3.8, 5.2, 0}, {-5, 9, 0}, {-3.7, 14, -1}, tip}, edge_green);
    const contour notched_edge =
        points({{3.8, 5.2, 0}, {5, 9, 0}, {4.1, 13.4, -0.8}, {2.2, 13.8, 0.1}, {2.8, 15.2, -1}, tip}, edge_green);
    return joined({faces(stalk, {{0, 1, 2, 4}, {4, 2, 3}}), stitched(midrib({-1, 3, 0}), plain_edge),
                   stitched(notched_edge, midrib({1, 3, 0}))});
}

} // namespace fobby
