#include "host/sdl/frustum.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace fobby {

frustum::frustum(const glm::mat4& view_projection) {
    const glm::mat4 rows = glm::transpose(view_projection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool frustum::may_show(const bounding_box& box, const glm::mat4& model) const {
    return std::ranges::all_of(planes, [&](const glm::vec4& plane) {
        const glm::vec4 local_plane = plane * model;
        const glm::vec3 normal = local_plane;
        return glm::dot(normal, box.centre) + glm::dot(glm::abs(normal), box.half_size) + local_plane.w >= 0;
    });
}

} // namespace fobby
