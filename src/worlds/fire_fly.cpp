/*
 * Flies a small light round a turned copy of one fixed loop while it bobs and beats its wings. The
 * constructor starts the path; each step then sets the path's speed, the bob and the wing frame,
 * and drawing reads the results without changing them.
 */
#include "worlds/fire_fly.h"

#include "core/draw_depth.h"
#include "gameplay/ambient.h"
#include "gameplay/bearing.h"

#include <algorithm>

namespace fobby {
namespace {

/// A lopsided figure of eight that crosses itself where it starts, so that the light keeps marking its spot.
constexpr std::array<vec2, 10> pth_fire_fly{
    {{0, 0}, {16, -18}, {36, -14}, {40, 8}, {20, 16}, {-2, -4}, {-20, -24}, {-40, -10}, {-34, 18}, {-14, 20}}};

// Per 1/30 s.
constexpr double flight_speed = 1;
constexpr double bob_speed = 0.5;
constexpr double wing_speed = 0.5;

constexpr double bob_reach = 6;
constexpr double wing_frames = 2;

} // namespace

fire_fly::fire_fly(fobby::game& game, const placement& place)
    : world_object(game, place, footprint_shape::centred(9, 9), swept::always) {
    depth = draw_depth::glimmers;
    // Each has the loop turned its own way, or a swarm would fly in formation.
    const transform turned = transform().turn_z(game.random.below(360));
    std::array<vec2, pth_fire_fly.size()> loop{};
    std::ranges::transform(pth_fire_fly, loop.begin(), [&](vec2 point) { return vec2(turned.apply({point, 0})); });
    start_path(path(loop), flight_speed, path_origin::where_the_body_is);
}

void fire_fly::step() {
    // A lag of zero stops flight, bob and wings together. Returning early instead would leave the
    // last path_speed in force.
    const double lag = ambient_frozen(game) ? 0 : game.frame_state.lag;
    path_speed = flight_speed * lag;
    // The sense is set from the side it is on, not flipped, so an overshoot cannot trap it outside
    // the reach. With a lag of 1 it climbs by 0.5 to 6.5, then turns.
    if (std::abs(z_extra) > bob_reach) z_speed = z_extra > 0 ? -1 : 1;
    z_extra += z_speed * bob_speed * lag;
    frame += wing_speed * lag;
    if (frame >= wing_frames) frame = 0;
}

void fire_fly::draw(const viewport& view) const {
    if (!seen_in(view)) return;
    render_state& state = game.render_state;
    const vec3 centre{x, y, z + z_extra};
    const transform pose = transform().turn_z(direction).move(centre);
    const auto blended = state.with_alpha();
    state.mesh_draw(frame < 1 ? mesh_id::mod_fire_fly_1 : mesh_id::mod_fire_fly_2, pose, {.two_sided = true});

    const auto shining = state.without_fog();
    state.mesh_draw(mesh_id::mod_fire_fly_butt, pose, {.two_sided = true});
    draw_glow(centre);
}

void fire_fly::draw_glow(vec3 centre) const {
    const transform facing = bearing::from_beside(base(), game.render_state.cur_proj->eye).facing();
    // Without depth writes, the glow does not hide what is drawn behind it afterwards.
    game.render_state.mesh_draw(mesh_id::mod_fire_fly_glow, facing.move(centre),
                                {.two_sided = true, .depth_write = false});
}

} // namespace fobby
