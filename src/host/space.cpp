/*
 * Does trigonometry in degrees, with each angle first brought into a single turn so that right
 * angles can be recognised exactly.
 */
#include "host/space.h"

namespace fobby {

double wrap_degrees(double angle) {
    if (angle >= 0 && angle < 360) return angle;
    // For -90 the floor is -1, which gives 270.
    const double wrapped = angle - 360 * std::floor(angle / 360);
    // A tiny negative angle rounds up to a full turn.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

double sin_degrees(double angle) {
    const double wrapped = wrap_degrees(angle);
    return wrapped == 180 ? 0 : std::sin(radians(wrapped));
}

double cos_degrees(double angle) {
    const double wrapped = wrap_degrees(angle);
    return wrapped == 90 || wrapped == 270 ? 0 : std::cos(radians(wrapped));
}

double point_direction(vec2 from, vec2 to) {
    // North is toward smaller y, so the y difference is taken the other way round.
    return wrap_degrees(degrees(std::atan2(from.y - to.y, to.x - from.x)));
}

} // namespace fobby
