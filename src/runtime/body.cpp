/*
 * Moves a body along a path, by its own speed, or both in one call of travel. start_path puts it
 * at the path's start, and travel then takes the path's step before friction and velocity.
 */
#include "runtime/body.h"

namespace fobby {

body::body(room& home, const placement& place, footprint_shape shape)
    : instance(home), x(place.x), y(place.y), previous(x, y), x_scale(place.x_scale), y_scale(place.y_scale),
      angle(place.angle), shape(shape) {}

void body::start_path(path loop, double units_per_frame, path_origin origin) {
    const vec2 start = loop.point_at(0);
    const vec2 offset = origin == path_origin::where_the_body_is ? position() - start : vec2();
    on_path = std::make_unique<path_progress>(path_progress{std::move(loop), offset});
    path_speed = units_per_frame;
    move_to(start + offset);
}

void body::travel() {
    if (on_path) follow_path();
    if (speed == 0) return;
    // Friction stops the body instead of reversing it: with a friction of 0.5, -3 becomes -2.5 and
    // 0.3 becomes 0.
    speed = std::abs(speed) > friction ? speed - std::copysign(friction, speed) : 0;
    move_by(velocity());
}

void body::follow_path() {
    if (path_speed <= 0) return;
    on_path->distance += path_speed;
    const vec2 next = on_path->loop.point_at(on_path->distance) + on_path->offset;
    // Taken before the move, while position() is still the old place.
    direction = point_direction(position(), next);
    move_to(next);
}

} // namespace fobby
