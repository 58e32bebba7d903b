/*
 * Pins down the signs of the turns, where 90 degrees about z takes x to minus y, and the order in
 * which chained steps apply.
 */
#include "host/transform.h"

#include <gtest/gtest.h>

namespace fobby {

TEST(transform, turns_follow_the_left_handed_world) {
    EXPECT_EQ(transform().turn_z(90).apply({1, 0, 0}), vec3(0, -1, 0));
    EXPECT_EQ(transform().turn_y(90).apply({1, 0, 0}), vec3(0, 0, 1));
    EXPECT_EQ(transform().turn_x(90).apply({0, 1, 0}), vec3(0, 0, -1));
    EXPECT_EQ(along(90, 2), vec2(0, -2));
    EXPECT_EQ(point_direction({0, 0}, {0, 5}), 270);
}

TEST(transform, steps_apply_in_the_order_written) {
    // The scale comes first and makes (1, 6, 4), to which the move adds (10, 20, 30).
    EXPECT_EQ(transform().scale(0.5, 2, 1).move(10, 20, 30).apply({2, 3, 4}), vec3(11, 26, 34));
    EXPECT_EQ(transform().move(1, 0, 0).then(transform().turn_z(90).scale(2)).apply({0, 0, 0}), vec3(0, -2, 0));
    EXPECT_TRUE(transform().scale(1, -1, 1).turn_z(30).mirrors());
    EXPECT_FALSE(transform().scale(-1, -1, 1).mirrors());
}

} // namespace fobby
