#include "gameplay/playground.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fobby {
namespace {

/// Where the first draw of a mesh falls among a frame's draws, or the frame's length when it is not drawn.
std::ptrdiff_t first_draw(playground& play, mesh_id shape) {
    const std::vector<const uploaded_mesh*>& drawn = play.host.blind.shapes_drawn;
    return std::ranges::find(drawn, play.game.mesh_handles[shape].get()) - drawn.begin();
}

std::ptrdiff_t last_draw(playground& play, mesh_id shape) {
    const std::vector<const uploaded_mesh*>& drawn = play.host.blind.shapes_drawn;
    const auto found = std::find(drawn.rbegin(), drawn.rend(), play.game.mesh_handles[shape].get());
    return found == drawn.rend() ? -1 : drawn.rend() - found - 1;
}

// A see-through draw still fills the depth buffer, so whatever is drawn after it, behind it, is lost.
TEST(drawing, leaves_in_sight_what_stands_behind_a_see_through_thing) {
    playground winter({.things = R"(
        snow_fall = [{}]
        ice = [{ x = 480, y = 380, scale = 2, z2 = 40 }]
        teleporter = [{ x = 600, y = 400, teleport_id = 1 }, { x = 600, y = 300, teleport_id = 1 }])",
                       .level = 9});
    winter.draw();
    const std::ptrdiff_t ice = first_draw(winter, mesh_id::mod_ice);
    ASSERT_LT(ice, std::ssize(winter.host.blind.shapes_drawn));
    EXPECT_LT(first_draw(winter, mesh_id::mod_teleporter), ice);
    const std::ptrdiff_t last_flake = last_draw(winter, mesh_id::mod_snow_flake);
    ASSERT_GE(last_flake, 0);
    EXPECT_LT(last_flake, ice) << "flakes are opaque";

    // Player 2 jumps over a puddle, in player 1's view.
    playground wet({.things = "rain_puddle = [{ x = 400, y = 500 }]", .level = 5, .players = 2});
    wet.tap(1, pad_face1);
    wet.draw();
    const std::ptrdiff_t shadow = first_draw(wet, mesh_id::mod_shadow);
    ASSERT_LT(shadow, std::ssize(wet.host.blind.shapes_drawn));
    EXPECT_LT(first_draw(wet, mesh_id::mod_rain_puddle), shadow);
    // Ice set lower than its top is drawn after the players, and below their shadows.
    EXPECT_FALSE(wet.host.blind.styles_drawn[shadow].depth_write);
}

TEST(drawing, draws_crystals_farthest_first_whatever_order_they_were_made_in) {
    for (const char* const crystals : {"crystal = [{ x = 480, y = 380 }, { x = 620, y = 420, scale = 2 }]",
                                       "crystal = [{ x = 620, y = 420, scale = 2 }, { x = 480, y = 380 }]"}) {
        playground winter({.things = crystals, .level = 9});
        winter.draw();
        const blind_renderer& seen = winter.host.blind;
        std::vector<double> distances;
        for (std::size_t draw = 0; draw < seen.shapes_drawn.size(); ++draw) {
            if (seen.shapes_drawn[draw] == winter.game.mesh_handles[mesh_id::mod_crystal].get())
                distances.push_back(glm::distance(seen.places_drawn[draw], seen.last_view.eye));
        }
        ASSERT_EQ(distances.size(), 2) << crystals;
        EXPECT_GT(distances[0], distances[1]) << crystals;
    }
}

TEST(drawing, leaves_out_the_crystals_that_the_camera_cannot_see) {
    // The chase camera is at (256, 400, 74) and faces east.
    const std::pair<std::string, int> cases[] = {
        {"crystal = [{ x = 800, y = 400 }]", 1},
        {"crystal = [{ x = 20, y = 400 }]", 0},
        {"crystal = [{ x = 700, y = 400, z = 300 }]", 0},
        {"crystal = [{ x = 800, y = 400 }, { x = 20, y = 400 }]", 1},
    };
    for (const auto& [crystals, shown] : cases) {
        playground winter({.things = crystals, .level = 9});
        winter.run(60);
        winter.draw();
        EXPECT_EQ(
            std::ranges::count(winter.host.blind.shapes_drawn, winter.game.mesh_handles[mesh_id::mod_crystal].get()),
            shown)
            << crystals;
    }
}

} // namespace
} // namespace fobby
