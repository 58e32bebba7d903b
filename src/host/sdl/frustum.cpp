#include "host/sdl/frustum.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace fobby {

frustum::frustum(const glm::mat4& view_projection) {
    const glm::mat4 rows = glm::transpose(view_projection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

in_sight frustum::sight_of(const bounding_box& box, const glm::mat4& model) const {
    in_sight seen = in_sight::wholly;
    for (const glm::vec4& plane : planes) {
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
