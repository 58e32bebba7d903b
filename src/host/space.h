#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <numbers>

// The world is left-handed: x east, y south, z up. Angles are degrees, counterclockwise on the plan.

namespace fobby {

using vec2 = glm::dvec2;
using vec3 = glm::dvec3;

constexpr double radians(double angle) {
    return angle * std::numbers::pi / 180;
}

constexpr double degrees(double angle) {
    return angle * 180 / std::numbers::pi;
}

/// The same angle within 0 <= a < 360.
double wrap_degrees(double angle);

/// Sine and cosine of degrees, exact at the right angles so that a walk along an axis never drifts off it.
double sin_degrees(double angle);
double cos_degrees(double angle);

/// The step of `length` along `direction` on the plan; direction 90 is north, toward smaller y.
inline vec2 along(double direction, double length = 1) {
    return {length * cos_degrees(direction), -length * sin_degrees(direction)};
}

/// The part of a step along one axis of the plan, 0 for x and 1 for y.
inline vec2 along_axis(vec2 step, int axis) {
    return axis == 0 ? vec2(step.x, 0) : vec2(0, step.y);
}

/// The direction from one point to another, 0 <= d < 360; 0 when they are the same point.
double point_direction(vec2 from, vec2 to);

inline double point_distance(vec2 from, vec2 to) {
    const vec2 step = to - from;
    return std::sqrt(step.x * step.x + step.y * step.y);
}

inline double point_distance_3d(vec3 from, vec3 to) {
    const vec3 step = to - from;
    return std::sqrt(step.x * step.x + step.y * step.y + step.z * step.z);
}

/// The shortest turn that takes `from` to `to`, -180 <= turn < 180.
inline double angle_difference(double to, double from) {
    return wrap_degrees(to - from + 180) - 180;
}

} // namespace fobby
