/*
 * Flies a butterfly round a closed loop while it bobs and beats its wings. step only sets the path
 * speed and the animation; the room moves the body afterwards.
 */
#include "worlds/butterfly.h"

#include "gameplay/ambient.h"

#include <algorithm>

namespace fobby {
namespace {

// Per 1/30 s.
constexpr double flight_speed = 2;
constexpr double bob_speed = 3;
constexpr double wing_speed = 30;

constexpr double rising = 1.5;
constexpr double sinking = -1.2;
constexpr double bob_bottom = -6;
constexpr double wings_open = 80;
constexpr double wings_closed = -10;

} // namespace

butterfly::butterfly(fobby::game& game, const placement& place)
    : world_object(game, place, footprint_shape::centred(58, 78), swept::always) {}

void butterfly::follow(std::vector<vec2> loop) {
    const auto distance = [&](vec2 point) { return point_distance(position(), point); };
    // Rotating keeps the order round the loop: A, B, C with C nearest becomes C, A, B.
    std::rotate(loop.begin(), std::ranges::min_element(loop, {}, distance), loop.end());
    start_path(path(loop), flight_speed, path_origin::own_coordinates);
}

void butterfly::step() {
    // Zeroed before the frozen check, or last frame's speed would carry it on.
    path_speed = 0;
    if (ambient_frozen(game)) return;
    const double lag = game.frame_state.lag;
    path_speed = flight_speed * lag;
    bob(lag);
    flap(lag);
}

void butterfly::draw(const viewport& view) const {
    if (!seen_in(view)) return;
    const transform pose = transform().turn_z(direction).move(x, y, z + z_extra);
    constexpr draw_options thin{.two_sided = true};
    // The wing turns about its own x axis first, and then takes the body's pose.
    game.render_state.mesh_draw(mesh_id::mod_butterfly_wing_left, transform().turn_x(frame).then(pose), thin);
    game.render_state.mesh_draw(mesh_id::mod_butterfly_wing_right, transform().turn_x(-frame).then(pose), thin);
    game.render_state.mesh_draw(mesh_id::mod_butterfly, pose, thin);
}

void butterfly::bob(double lag) {
    if (z_extra > how_high) {
        z_speed = sinking;
    } else if (z_extra < bob_bottom) {
        z_speed = rising;
        // Each bottom draws a new height for the next climb.
        how_high = game.random.between(16, 24);
    }
    z_extra += z_speed * bob_speed * lag;
}

void butterfly::flap(double lag) {
    frame += (opening ? wing_speed : -wing_speed) * lag;
    // Turns back only after passing a limit: at a lag of 1 the angle goes 45, 75, 105, 75.
    opening = opening ? frame <= wings_open : frame < wings_closed;
}

} // namespace fobby
