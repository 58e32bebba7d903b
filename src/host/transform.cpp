/*
 * Builds up a placement as a matrix, each step returning a changed copy. A step acts on the rows
 * of the matrix, as if multiplied from the left, so it applies after all earlier ones and also
 * moves the offset gathered so far.
 */
#include "host/transform.h"

#include <glm/geometric.hpp>

namespace fobby {

transform transform::scale(double x, double y, double z) const {
    transform result = *this;
    for (int column = 0; column < 4; ++column) result.columns[column] *= glm::dvec4(x, y, z, 1);
    return result;
}

transform transform::turn_x(double angle) const {
    return turned(2, 1, angle);
}

transform transform::turn_y(double angle) const {
    return turned(0, 2, angle);
}

transform transform::turn_z(double angle) const {
    return turned(1, 0, angle);
}

transform transform::move(vec3 offset) const {
    transform result = *this;
    result.columns[3] += glm::dvec4(offset, 0);
    return result;
}

transform transform::then(const transform& next) const {
    transform result;
    // The later transform stands on the left, because points are multiplied on the right.
    result.columns = next.columns * columns;
    return result;
}

bool transform::mirrors() const {
    // The triple product is the determinant without the offset: scale(-1, 1, 1) gives -1. A
    // flattened shape gives 0 and does not count as mirrored.
    return glm::dot(glm::cross(vec3(columns[0]), vec3(columns[1])), vec3(columns[2])) < 0;
}

/// The turn that takes `from_axis` onto `to_axis` at 90 degrees.
transform transform::turned(int from_axis, int to_axis, double angle) const {
    const double sine = sin_degrees(angle);
    const double cosine = cos_degrees(angle);
    transform result = *this;
    for (int column = 0; column < 4; ++column) {
        const double from = columns[column][from_axis];
        const double to = columns[column][to_axis];
        result.columns[column][from_axis] = cosine * from - sine * to;
        result.columns[column][to_axis] = sine * from + cosine * to;
    }
    return result;
}

} // namespace fobby
