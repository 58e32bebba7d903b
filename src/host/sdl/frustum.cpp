/*
 * Takes the six planes of a view from its matrix and tests placed boxes against them.
 */
#include "host/sdl/frustum.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace fobby {

frustum::frustum(const glm::mat4& view_projection) {
    const glm::mat4 rows = glm::transpose(view_projection);
    // A point is in view where -w <= x <= w, and likewise for y and z, so each plane is the w row
    // plus or minus another row. They are not normalised, as only signs are used.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bounding_box placed_box(const bounding_box& box, const glm::mat4& model) {
    const glm::mat3 turn(model);
    const glm::mat3 reach(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2]));
    return {glm::vec3(model * glm::vec4(box.centre, 1)), reach * box.half_size};
}

in_sight frustum::sight_of(const bounding_box& box, const glm::mat4& model) const {
    in_sight seen = in_sight::wholly;
    for (const glm::vec4& plane : planes) {
        // Moving the plane into the box's own space spares turning the box, whose half size then
        // gives its reach along the normal directly.
        const glm::vec4 local_plane = plane * model;
        const glm::vec3 normal = local_plane;
        const float inside_centre = glm::dot(normal, box.centre) + local_plane.w;
        const float reach = glm::dot(glm::abs(normal), box.half_size);
        if (inside_centre + reach < 0) return in_sight::none;
        if (inside_centre - reach < 0) seen = in_sight::partly;
    }
    return seen;
}

} // namespace fobby
