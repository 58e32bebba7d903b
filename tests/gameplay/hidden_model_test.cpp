/*
 * Poses the mesh corners of each model's miniature and holds the farthest one to a common range of
 * sizes.
 */
#include "gameplay/hidden_model.h"
#include "meshes/catalogue.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

// Measures from the origin after each part's pose is applied. A figure without parts gives 0,
// which fails the lower bound.
double reach_of(const miniature& figure) {
    double farthest = 0;
    for (const miniature_part& part : figure.parts) {
        for (const vertex& corner : build_mesh(part.shape).vertices) {
            farthest = std::max(farthest, point_distance_3d({}, part.pose.apply(corner.position)));
        }
    }
    return farthest;
}

TEST(hidden_model, every_miniature_is_about_as_large_as_its_footprint) {
    for (const model_id model : all_models) {
        const double reach = reach_of(miniature_of(model));
        EXPECT_GT(reach, 1.5) << "model " << static_cast<int>(model);
        EXPECT_LT(reach, 12) << "model " << static_cast<int>(model);
    }
}

} // namespace
} // namespace fobby
