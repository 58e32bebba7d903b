#pragma once

#include <glm/mat4x4.hpp>

#include <array>

namespace fobby {

struct bounding_box {
    glm::vec3 centre{};
    glm::vec3 half_size{};
};

/// The box, placed by `model`, in the axes of the world.
bounding_box placed_box(const bounding_box& box, const glm::mat4& model);

enum class in_sight { none, partly, wholly };

/// The space that a view shows.
class frustum {
public:
    explicit frustum(const glm::mat4& view_projection = glm::mat4(1));

    /// How much of the box, placed by `model`, is in view. `none` and `wholly` are sure; `partly` may be either.
    in_sight sight_of(const bounding_box& box, const glm::mat4& model) const;

private:
    std::array<glm::vec4, 6> planes; // facing inward
};

} // namespace fobby
