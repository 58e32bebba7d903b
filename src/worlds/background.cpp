/*
 * Chooses two sky colours from the level's look, rain and room, and builds them into a unit quad
 * that each draw stretches over the screen. The choice is made once, in the constructor, so a
 * later change of look or rain does not recolour an existing sky.
 */
#include "worlds/background.h"

#include "core/draw_depth.h"

namespace fobby {
namespace {

struct sky {
    colour top;
    colour bottom;
};

constexpr sky clear_day{{94, 242, 227}, {38, 198, 187}};
constexpr sky sunset{{221, 92, 55}, {32, 32, 125}};
constexpr sky rainy_day{{69, 143, 126}, {57, 100, 91}};
constexpr sky clear_night{{15, 1, 41}, {198, 69, 6}};
constexpr sky rainy_night{{18, 32, 37}, {30, 52, 60}};
constexpr sky winter_day{{198, 207, 221}, {175, 187, 207}};
constexpr sky winter_night{{40, 53, 69}, {105, 56, 140}};

constexpr double overlap = 2; // past every edge of the screen

sky sky_of(const level_look& scene, room_id room) {
    switch (scene.current()) {
    case look::winter_day: return winter_day;
    case look::winter_night: return winter_night;
    case look::summer_night: return scene.level_rain ? rainy_night : clear_night;
    // Only a summer day reaches the tests below, where rain wins over a sunset room.
    case look::summer_day: break;
    }
    if (scene.level_rain) return rainy_day;
    return is_sunset_room(room) ? sunset : clear_day;
}

} // namespace

background::background(fobby::game& game) : game_object(game) {
    depth = draw_depth::sky;
    const auto [top, bottom] = sky_of(game.level_look, game.current_room);
    sky_quad = mesh_end(game.host.renderer(), rectangle_colour_create({0, 0, 1, 1}, {top, top, bottom, bottom}));
}

void background::draw_before(const viewport& /*view*/) const {
    // Read at each draw, so the sky follows a change of screen size.
    const rectangle box = game.display_metrics.screen().grown(overlap);
    // Without depth writes, the sky cannot hide what is drawn after it.
    game.render_state.mesh_draw(sky_quad, transform().scale(box.width(), box.height(), 1).move({box.corner(), 0}),
                                {.depth_test = false, .depth_write = false});
}

} // namespace fobby
