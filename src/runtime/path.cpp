#include "runtime/path.h"

#include <algorithm>

namespace fobby {
namespace {

constexpr int steps_per_leg = 12;

/// The Catmull-Rom curve from `b` to `c`.
vec2 curve_point(vec2 a, vec2 b, vec2 c, vec2 d, double t) {
    return b + 0.5 * t * (c - a + t * (2.0 * a - 5.0 * b + 4.0 * c - d + t * (3.0 * (b - c) + d - a)));
}

} // namespace

path::path(std::span<const vec2> through) : points{through.front()}, distances{0} {
    const std::size_t count = through.size();
    for (std::size_t leg = 0; leg < count; ++leg) {
        const auto at = [&](std::size_t ahead) { return through[(leg + ahead) % count]; };
        for (int step = 1; step <= steps_per_leg; ++step) {
            const vec2 next = curve_point(at(count - 1), at(0), at(1), at(2), double(step) / steps_per_leg);
            distances.push_back(length() + point_distance(points.back(), next));
            points.push_back(next);
        }
    }
}

vec2 path::point_at(double distance) const {
    double within = std::fmod(distance, length());
    if (within < 0) within += length();
    // Rounding can bring a distance just short of the start round to the very end, where the last stretch ends.
    const auto last = static_cast<std::ptrdiff_t>(distances.size()) - 1;
    const auto next = std::min(std::ranges::upper_bound(distances, within) - distances.begin(), last);
    const double share = (within - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return points[next - 1] + share * (points[next] - points[next - 1]);
}

} // namespace fobby
