#pragma once

#include "host/rectangle.h"

#include <array>

namespace fobby {

/// The ground that a kind covers per unit of scale, relative to its position.
struct footprint_shape {
    static constexpr footprint_shape from_corner(double width, double depth) { return {{0, 0, width, depth}}; }
    static constexpr footprint_shape centred(double width, double depth) {
        return {{-width / 2, -depth / 2, width / 2, depth / 2}};
    }

    rectangle box; // a point unless given
};

/// A rectangle on the plan, which may be turned. Edges that only touch do not overlap.
class footprint {
public:
    explicit footprint(const rectangle& upright) : box(upright), local(upright) {}
    /// `local_box` turned by `angle` about the origin, and then moved to `pivot`.
    footprint(const rectangle& local_box, double angle, vec2 pivot);

    /// The smallest upright rectangle around it.
    const rectangle& bounds() const { return box; }
    std::array<vec2, 4> corners() const;

    bool overlaps(const footprint& other) const {
        if (!box.overlaps(other.box)) return false;
        return (!turned && !other.turned) || (reaches(other) && other.reaches(*this));
    }
    bool crossed_by(vec2 from, vec2 to) const;

private:
    vec2 to_local(vec2 point) const;
    /// Whether none of this footprint's own sides parts it from the other.
    bool reaches(const footprint& other) const;

    rectangle box;
    rectangle local;
    vec2 pivot{};
    vec2 x_axis{1, 0};
    bool turned = false;
};

/// The shortest distance between two upright rectangles; 0 when they meet.
double distance_between(const rectangle& a, const rectangle& b);

inline double distance_between(vec2 point, const rectangle& box) {
    return distance_between(rectangle::at(point, {}), box);
}

/// Whether a segment enters a rectangle; running along an edge does not count.
bool segment_crosses(vec2 from, vec2 to, const rectangle& box);

/// The edges are inside.
bool point_in_triangle(vec2 point, vec2 a, vec2 b, vec2 c);

} // namespace fobby
