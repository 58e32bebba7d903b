/*
 * Tests rectangles on the plan, turned or upright, against each other and against segments. A
 * turned footprint keeps its box unturned beside a pivot and an axis; to_local carries points into
 * that frame, where the plain rectangle tests serve.
 */
#include "runtime/footprint.h"

#include <algorithm>

namespace fobby {
namespace {

rectangle bounds_of(const std::array<vec2, 4>& points) {
    // With a braced list minmax returns copies, so nothing here refers to a dead temporary.
    const auto [x1, x2] = std::minmax({points[0].x, points[1].x, points[2].x, points[3].x});
    const auto [y1, y2] = std::minmax({points[0].y, points[1].y, points[2].y, points[3].y});
    return {x1, y1, x2, y2};
}

double cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The share of a segment, 0 to 1, that is still inside after each pair of sides has been tried.
struct inside_span {
    // Narrows the span to where the segment lies between low and high: from 0 to 10 against 2 and
    // 5, it leaves 0.2 to 0.5.
    void clip(double start, double travel, double low, double high) {
        if (travel == 0) {
            // With no travel the division below would be by zero. A leave of -1 stays under every
            // enter, so the span ends empty.
            if (start <= low || start >= high) leave = -1;
            return;
        }
        const auto [first, last] = std::minmax({(low - start) / travel, (high - start) / travel});
        enter = std::max(enter, first);
        leave = std::min(leave, last);
    }

    double enter = 0;
    double leave = 1;
};

} // namespace

footprint::footprint(const rectangle& local_box, double angle, vec2 pivot)
    : local(local_box), pivot(pivot), x_axis(along(angle)), turned(true) {
    // corners() reads local, pivot and x_axis, so they must be set first.
    box = bounds_of(corners());
}

std::array<vec2, 4> footprint::corners() const {
    const vec2 y_axis{-x_axis.y, x_axis.x};
    const auto on_plan = [&](double x, double y) { return pivot + x * x_axis + y * y_axis; };
    return {on_plan(local.x1, local.y1), on_plan(local.x2, local.y1), on_plan(local.x2, local.y2),
            on_plan(local.x1, local.y2)};
}

bool footprint::crossed_by(vec2 from, vec2 to) const {
    return segment_crosses(to_local(from), to_local(to), local);
}

vec2 footprint::to_local(vec2 point) const {
    const vec2 offset = point - pivot;
    return {offset.x * x_axis.x + offset.y * x_axis.y, cross(x_axis, offset)};
}

// Tries only this footprint's axes, so overlaps needs it both ways round.
bool footprint::reaches(const footprint& other) const {
    std::array<vec2, 4> points = other.corners();
    for (vec2& point : points) point = to_local(point);
    return local.overlaps(bounds_of(points));
}

double distance_between(const rectangle& a, const rectangle& b) {
    const vec2 gap{std::max({0.0, a.x1 - b.x2, b.x1 - a.x2}), std::max({0.0, a.y1 - b.y2, b.y1 - a.y2})};
    return point_distance({}, gap);
}

bool segment_crosses(vec2 from, vec2 to, const rectangle& box) {
    inside_span span;
    span.clip(from.x, to.x - from.x, box.x1, box.x2);
    span.clip(from.y, to.y - from.y, box.y1, box.y2);
    return span.enter < span.leave;
}

bool point_in_triangle(vec2 point, vec2 a, vec2 b, vec2 c) {
    // One sign throughout means inside, whichever way round the corners run.
    const auto [least, most] = std::minmax({cross(b - a, point - a), cross(c - b, point - b), cross(a - c, point - c)});
    return least >= 0 || most <= 0;
}

} // namespace fobby
