/*
 * Builds small solids from rings and profiles, reshapes them, and checks that they stay closed and
 * facing outward.
 */
#include "meshes/surface_checks.h"

#include <gtest/gtest.h>

namespace fobby {

TEST(shapes, a_solid_stays_closed_and_outward_when_mirrored_roughened_and_fitted) {
    const mesh_data barrel = lathe(7, {{0, -2}, {2, -1}, {2, 1}, {0, 2}});
    const mesh_data rock = fitted(roughened(barrel, 3, vec3(0.3)), {{0, 0, 0}, {4, 5, 6}});
    // Mirroring turns each triangle's corner order round, so the last shape has a positive volume
    // only if `transformed` puts the order right again.
    for (const mesh_data& shape : {barrel, rock, transformed(rock, transform().scale(1, -1, 1))}) {
        EXPECT_EQ(open_edges(shape), 0);
        EXPECT_GT(enclosed_volume(shape), 0);
    }
    EXPECT_EQ(bounds(rock).high, vec3(4, 5, 6));
}

TEST(shapes, strips_and_fans_face_as_lists_do_and_survive_a_mirror) {
    // A square with its corners at radius 1 has area 2, so the box of height 1 holds 2.
    const contour floor = closed(ring(4, 1, 0, white));
    const contour eaves = closed(ring(4, 1, 1, white));
    for (const transform& where : {transform(), transform().scale(-1, 1, 1)}) {
        const mesh_data box =
            joined({transformed(strip(floor, eaves), where), transformed(fan({{0, 0, 1}}, eaves), where),
                    transformed(fan({}, reversed(floor)), where)});
        EXPECT_EQ(open_edges(box), 0);
        EXPECT_NEAR(enclosed_volume(box), 2, 1e-9);
    }
}

} // namespace fobby
