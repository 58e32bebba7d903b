#pragma once

#include "host/space.h"

#include <glm/mat4x4.hpp>

namespace fobby {

/// Where a mesh goes. Steps apply in the order they are written: `transform().scale(2).turn_z(90).move(x, y, z)`.
class transform {
public:
    [[nodiscard]] transform scale(double factor) const { return scale(factor, factor, factor); }
    [[nodiscard]] transform scale(double x, double y, double z) const;

    /// Turns by degrees; a quarter turn takes +y to -z about x, +x to +z about y, and +x to -y about z.
    [[nodiscard]] transform turn_x(double angle) const;
    [[nodiscard]] transform turn_y(double angle) const;
    [[nodiscard]] transform turn_z(double angle) const;
    [[nodiscard]] transform turn(double x, double y, double z) const { return turn_x(x).turn_y(y).turn_z(z); }

    [[nodiscard]] transform move(double x, double y, double z) const { return move({x, y, z}); }
    [[nodiscard]] transform move(vec3 offset) const;

    /// This transform followed by `next`.
    [[nodiscard]] transform then(const transform& next) const;

    vec3 apply(vec3 point) const { return columns * glm::dvec4(point, 1); }

    /// Whether it turns a shape inside out, which reverses the winding of its triangles.
    bool mirrors() const;

    const glm::dmat4& matrix() const { return columns; }

private:
    transform turned(int from_axis, int to_axis, double angle) const;

    glm::dmat4 columns{1};
};

} // namespace fobby
