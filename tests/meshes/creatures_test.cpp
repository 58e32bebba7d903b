#include "meshes/catalogue.h"
#include "meshes/shapes.h"

#include <gtest/gtest.h>

namespace fobby {

TEST(glider_leaf, the_canopy_is_the_floating_leaf_bent_corner_for_corner_and_then_lengthened) {
    const contour floating = build_mesh(mesh_id::mod_leaf_floating).vertices;
    const contour canopy = build_mesh(mesh_id::mod_leaf_parachute).vertices;
    ASSERT_GT(canopy.size(), floating.size());
    for (std::size_t i = 0; i < floating.size(); ++i) {
        EXPECT_TRUE(canopy[i].tint == floating[i].tint) << "corner " << i;
        // The widest cut of the floating leaf is three in the canopy, so meeting is checked one way only.
        for (std::size_t j = 0; j < i; ++j) {
            if (canopy[i].position != canopy[j].position) continue;
            EXPECT_TRUE(floating[i].position == floating[j].position) << "corners " << j << " and " << i;
        }
    }
}

} // namespace fobby
