#include "meshes/catalogue.h"
#include "meshes/shapes.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace fobby {

/// A triangle that roughening has folded over is culled, and leaves a hole in every platform of the game.
TEST(terrain_meshes, what_is_walked_on_faces_up) {
    using enum mesh_id;
    for (const mesh_id id :
         {mod_platform_top, mod_platform_top_dirt, mod_platform_top_snow, mod_platform_top_top, mod_platform_top_bottom,
          mod_platform_top_left, mod_platform_top_right, mod_floor_1000, mod_dirt, mod_dirt_round}) {
        const contour corners = as_triangle_list(build_mesh(id)).vertices;
        for (std::size_t first = 0; first < corners.size(); first += 3) {
            const vec3 origin = corners[first].position;
            const vec3 front = glm::cross(corners[first + 1].position - origin, corners[first + 2].position - origin);
            EXPECT_GT(front.z, 0) << mesh_name(id) << ", triangle " << first / 3;
        }
    }
}

} // namespace fobby
