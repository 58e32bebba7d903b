#include "meshes/catalogue.h"
#include "meshes/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace fobby {

namespace {

using enum mesh_id;

using corner = std::array<long, 3>;
using triangle = std::array<corner, 3>;

/// Its corners to a ten-thousandth, starting from the least, so that it reads the same from whichever it began.
triangle canonical(const vertex& a, const vertex& b, const vertex& c) {
    const auto snapped = [](const vertex& at) {
        return corner{std::lround(at.position.x * 1e4), std::lround(at.position.y * 1e4),
                      std::lround(at.position.z * 1e4)};
    };
    triangle corners{snapped(a), snapped(b), snapped(c)};
    std::rotate(corners.begin(), std::ranges::min_element(corners), corners.end());
    return corners;
}

std::set<triangle> triangles_of(const mesh_data& mesh, std::size_t count) {
    const mesh_data list = as_triangle_list(mesh);
    std::set<triangle> found;
    for (std::size_t i = 0; i < 3 * count; i += 3)
        found.insert(canonical(list.vertices[i], list.vertices[i + 1], list.vertices[i + 2]));
    return found;
}

} // namespace

/// The shadow's core is the footprint's dodecagon, fanned from the same corner.
TEST(collectibles, the_shadow_core_is_cut_as_the_snow_track_is) {
    constexpr std::size_t core_triangles = 10;
    EXPECT_EQ(triangles_of(build_mesh(mod_shadow), core_triangles),
              triangles_of(build_mesh(mod_snow_track), core_triangles));
}

/// Seven rays, each a tip and the notch after it, going round from the one on +y by falling azimuth.
TEST(collectibles, the_shine_rays_reach_as_far_as_their_kind_allows) {
    constexpr double tip_reach[] = {6.8, 10};
    constexpr double notch_reach[] = {3.6, 4.5};
    constexpr double stored = 0.00005;
    const contour star = build_mesh(mod_shine).vertices;
    ASSERT_EQ(star.size(), 16U);

    for (std::size_t i = 1; i < 15; ++i) {
        const vec3 at = star[i].position - star[0].position;
        const vec3 next = star[i + 1].position - star[0].position;
        const double* reach = i % 2 == 1 ? tip_reach : notch_reach;
        EXPECT_GE(std::hypot(at.x, at.y), reach[0] - stored) << "corner " << i;
        EXPECT_LE(std::hypot(at.x, at.y), reach[1] + stored) << "corner " << i;
        EXPECT_LT(at.x * next.y - at.y * next.x, 0) << "corner " << i;
    }
}

} // namespace fobby
