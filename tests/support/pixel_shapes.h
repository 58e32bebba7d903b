#pragma once

#include "core/display_metrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace fobby {

/// Row by row, from the top, how far in from the box round them the pixels of a shape start and end.
struct insets {
    std::vector<int> left;
    std::vector<int> right;
    int width = 0;
    glm::ivec2 corner{}; // the top left pixel of the box round the shape
};

using pixel_test = std::function<bool(int x, int y)>;

inline insets shape_within(const pixel_test& belongs, glm::ivec2 from, glm::ivec2 to) {
    std::vector<glm::ivec2> rows; // the first and last pixel of each row
    int top = to.y;
    for (int y = from.y; y < to.y; ++y) {
        glm::ivec2 row{to.x, from.x - 1};
        for (int x = from.x; x < to.x; ++x) {
            if (belongs(x, y)) row = {std::min(row.x, x), std::max(row.y, x)};
        }
        if (row.x > row.y) continue;
        rows.push_back(row);
        top = std::min(top, y);
    }
    if (rows.empty()) return {};
    const int first = std::ranges::min(rows, {}, [](glm::ivec2 row) { return row.x; }).x;
    const int last = std::ranges::max(rows, {}, [](glm::ivec2 row) { return row.y; }).y;
    insets found{.width = last - first + 1, .corner = {first, top}};
    for (const glm::ivec2 row : rows) {
        found.left.push_back(row.x - first);
        found.right.push_back(last - row.y);
    }
    return found;
}

/// A box of the screen layer, with a little room round it. Laid on whole pixels, an edge moves by up to a pixel, so
/// the room is counted in pixels of the window, however small the screen is shown.
inline insets shape_within(const pixel_test& belongs, const display_metrics& display, const rectangle& area) {
    const glm::ivec2 room{2};
    const auto pixel_under = [&](vec2 point) { return glm::ivec2(display.to_window(point)); };
    return shape_within(belongs, pixel_under(area.corner()) - room, pixel_under(area.corner() + area.size()) + room);
}

inline void expect_mirrored(const insets& shape, std::string_view what, vec2 window) {
    ASSERT_FALSE(shape.left.empty()) << what << " at " << window.x << " x " << window.y;
    EXPECT_EQ(shape.left, shape.right) << what << ", left and right, at " << window.x << " x " << window.y;
    EXPECT_TRUE(std::equal(shape.left.begin(), shape.left.end(), shape.left.rbegin()))
        << what << ", top and bottom, at " << window.x << " x " << window.y;
}

} // namespace fobby
