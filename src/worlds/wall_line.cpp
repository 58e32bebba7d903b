/*
 * Turns two end points into the position, angle and length scale of one wall.
 */
#include "worlds/wall_line.h"

namespace fobby {

placed laid_along(placed wall, vec2 from, vec2 to) {
    const wall_piece& piece = *wall.kind->piece;
    const double direction = point_direction(from, to);
    const double pieces = point_distance(from, to) / piece.length;
    const double half_thickness = piece.length * wall.place().y_scale / 2;
    const vec2 origin = piece.from_corner ? from + along(direction + 90, half_thickness) : (from + to) / 2.0;

    wall.set(field::x, origin.x);
    wall.set(field::y, origin.y);
    // Whole pieces are rounded up: 100 units of 32-unit pieces make 3.125, so 4 are laid.
    wall.set(field::x_scale, piece.whole ? std::ceil(pieces) : pieces);
    wall.set(field::angle, direction);
    return wall;
}

} // namespace fobby
