#include "meshes/characters/figure.h"
#include "meshes/surface_checks.h"

#include <gtest/gtest.h>

namespace fobby {

TEST(figure, the_cap_is_solid_in_spite_of_its_notches_and_the_body_is_open_only_at_the_neck) {
    const mesh_data notched_cap = figure_cap({});
    EXPECT_EQ(open_edges(notched_cap), 0);
    EXPECT_GT(enclosed_volume(notched_cap), 0);

    EXPECT_EQ(open_edges(figure_body()), 14);
    EXPECT_GT(enclosed_volume(figure_body()), 0);
}

} // namespace fobby
