/*
 * Checks overlap, crossing, distance and point-in-triangle answers on figures small enough to work
 * out by hand, mostly at the borderline between yes and no.
 */
#include "runtime/footprint.h"

#include <gtest/gtest.h>

namespace fobby {

TEST(footprint, edges_that_only_touch_do_not_overlap) {
    const footprint block({0, 0, 16, 16});
    EXPECT_FALSE(block.overlaps(footprint({16, 0, 32, 16})));
    EXPECT_TRUE(block.overlaps(footprint({15.99, 0, 32, 16})));
    // A box without any size still overlaps when it lies inside.
    EXPECT_TRUE(block.overlaps(footprint({8, 8, 8, 8})));
    EXPECT_FALSE(block.crossed_by({-5, 0}, {30, 0}));
    EXPECT_TRUE(block.crossed_by({-5, 8}, {30, 9}));
    EXPECT_FALSE(block.crossed_by({-5, 8}, {-1, 8}));
    EXPECT_FALSE(block.crossed_by({-8, 8}, {8, -8})) << "through a corner";
}

TEST(footprint, a_turned_footprint_is_a_true_turned_rectangle) {
    const footprint log({0, -2, 100, 2}, 45, {0, 0}); // runs north-east
    EXPECT_TRUE(log.overlaps(footprint(rectangle::around({50, -50}, {4, 4}))));
    // This box lies within the log's upright bounds but some 35 units off its middle line, so only
    // the log's own turned axes tell them apart. The next line asks the same from the other side.
    EXPECT_FALSE(log.overlaps(footprint(rectangle::around({60, -10}, {4, 4}))));
    EXPECT_FALSE(footprint(rectangle::around({60, -10}, {4, 4})).overlaps(log));
    EXPECT_TRUE(log.crossed_by({0, -40}, {70, -40}));
    EXPECT_FALSE(log.crossed_by({50, -10}, {70, -30}));
}

TEST(footprint, distances_and_triangles) {
    // The gaps are 3 across and 4 down, hence 5.
    EXPECT_EQ(distance_between(rectangle{0, 0, 10, 10}, {13, 14, 20, 20}), 5);
    EXPECT_EQ(distance_between(vec2(5, 5), {0, 0, 10, 10}), 0);
    EXPECT_TRUE(point_in_triangle({1, 1}, {0, 0}, {4, 0}, {0, 4}));
    EXPECT_TRUE(point_in_triangle({1, 1}, {0, 0}, {0, 4}, {4, 0}));
    EXPECT_FALSE(point_in_triangle({3, 3}, {0, 0}, {4, 0}, {0, 4}));
}

} // namespace fobby
