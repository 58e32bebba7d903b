#pragma once

#include "host/space.h"

#include <glm/common.hpp>

#include <algorithm>

namespace fobby {

/// An upright rectangle on the plan or on the screen; y grows downward on both.
struct rectangle {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    static rectangle at(vec2 corner, vec2 size) { return {corner.x, corner.y, corner.x + size.x, corner.y + size.y}; }
    static rectangle around(vec2 centre, vec2 size) { return at(centre - size / 2.0, size); }

    double width() const { return x2 - x1; }
    double height() const { return y2 - y1; }
    vec2 corner() const { return {x1, y1}; }
    vec2 size() const { return {width(), height()}; }
    vec2 centre() const { return {(x1 + x2) / 2, (y1 + y2) / 2}; }

    rectangle moved(vec2 by) const { return {x1 + by.x, y1 + by.y, x2 + by.x, y2 + by.y}; }
    rectangle grown(double margin) const { return grown({margin, margin}); }
    rectangle grown(vec2 margin) const { return {x1 - margin.x, y1 - margin.y, x2 + margin.x, y2 + margin.y}; }
    /// On whole numbers, as whole pixels show it: each corner to the nearest, and at least 1 each way.
    rectangle rounded() const {
        const vec2 first = glm::round(corner());
        return at(first, glm::max(glm::round(corner() + size()) - first, 1.0));
    }

    /// The edges are outside.
    bool contains(vec2 point) const { return point.x > x1 && point.x < x2 && point.y > y1 && point.y < y2; }

    /// Edges that only touch do not overlap.
    bool overlaps(const rectangle& other) const {
        return x1 < other.x2 && other.x1 < x2 && y1 < other.y2 && other.y1 < y2;
    }

    bool operator==(const rectangle&) const = default;
};

/// Where a game screen shows in a window: as large as fits, centred between black bars.
inline rectangle fit_screen(vec2 screen, vec2 window) {
    return rectangle::around(window / 2.0, screen * std::min(window.x / screen.x, window.y / screen.y));
}

/// The pixels of a window that really show a game screen: where it fits, rounded to whole pixels, at least one each
/// way. The screen is stretched over them by a hair, so that every edge of it falls between pixels.
inline rectangle fit_screen_on_pixels(vec2 screen, vec2 window) {
    return fit_screen(screen, window).rounded();
}

} // namespace fobby
