/*
 * Builds a block with unevenly cut corners, which narrows a little up to 13 and sharply from there
 * to its dented top at 16. One eight-cornered outline, stretched to three sizes, gives the loft
 * its levels. Nothing closes the underside.
 */
#include "meshes/shapes.h"
#include "meshes/terrain/terrain.h"

namespace fobby {

namespace {

/// A square with its corners cut unevenly, stretched to span `low` to `high` on the plan.
contour cut_square(vec2 low, vec2 high, double z, colour tint) {
    const contour outline = points({{8, 4.6, 0},
                                    {5.1, 8, 0},
                                    {-4.2, 7.9, 0},
                                    {-8, 5, 0},
                                    {-7.9, -4, 0},
                                    {-5.2, -8, 0},
                                    {4.7, -7.9, 0},
                                    {7.9, -5.3, 0}},
                                   tint);
    // The outline spans -8 to 8 both ways, so x = 8 lands exactly on high.x and x = -8 on low.x.
    return fitted({.vertices = outline}, {vec3(low, z), vec3(high, z)}).vertices;
}

} // namespace

mesh_data build_mod_pushable_block() {
    constexpr colour light_tan = rgb(0xb68747);
    const contour top = cut_square({-6.9184, -6.7721}, {6.7484, 6.5872}, 16, rgb(0xad8247));
    contour dents = points({{3.55, 2, 15.8}, {-1.2, 3, 16}, {-2.05, -1.6, 15.8}, {1.8, -3.55, 15.8}}, rgb(0xa0773f));
    dents[1].tint = light_tan;
    contour top_face = painted(top, light_tan);
    // The order fixes the indices below: 0 to 7 are the rim, 8 to 11 the dents. The first face
    // circles corner 9, which is why 8 appears in it twice.
    top_face.insert(top_face.end(), dents.begin(), dents.end());
    return joined({
        loft({cut_square({-7.9846, -8.009}, {7.9424, 7.9777}, 0, rgb(0x7d5e33)),
              cut_square({-7.9131, -7.752}, {7.6413, 7.7561}, 13, rgb(0x8f6b3a)), top}),
        faces(top_face, {{9, 8, 0, 1, 2, 3, 4, 10, 11, 8}, {10, 4, 5, 11}, {11, 5, 6, 7, 8}, {8, 7, 0}}),
    });
}

} // namespace fobby
