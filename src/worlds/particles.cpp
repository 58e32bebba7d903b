#include "worlds/particles.h"

#include "gameplay/bearing.h"

namespace fobby {
namespace {

// Per 1/30 s.
constexpr double flake_speed = 2;
constexpr double drop_speed = 12;
constexpr double splash_speed = 0.2;

constexpr double highest_splash = 1; // it spreads as far again while it flattens

} // namespace

snow_flake::snow_flake(vec3 start, double fall_to, random_source& random)
    : at(start), fall_to(fall_to), size(random.between(1.5, 1.9)) {}

void snow_flake::fall(double lag) {
    at.z -= flake_speed * lag;
}

void snow_flake::draw(render_state& state) const {
    const bearing facing(at, state.cur_proj->eye);
    state.mesh_draw(mesh_id::mod_snow_flake,
                    transform().turn_x(facing.dip).turn_z(90 + facing.turn).scale(size).move(at));
}

rain_drop::rain_drop(vec3 start, double fall_to, random_source& random)
    : at(start), fall_to(fall_to), size(random.between(0.7, 1.1)), yaw(random.below(360)) {}

void rain_drop::fall(double lag) {
    if (at.z > fall_to) {
        at.z -= drop_speed * lag;
    } else {
        splash(lag);
    }
}

void rain_drop::splash(double lag) {
    at.z = fall_to;
    // Ten steps of 0.2 or twenty of 0.1 fall a hair short of where they should turn and end, and an uneven frame time
    // overshoots: none of that may make a splash taller or turn it upside down.
    constexpr double rounding = 1e-9;
    gone = splat_range >= 2 * highest_splash - rounding;
    splat_height += (splat_range < highest_splash - rounding ? splash_speed : -splash_speed) * lag;
    splat_height = std::max(splat_height, 0.0);
    splat_range += splash_speed * lag;
}

void rain_drop::draw(render_state& state) const {
    if (splat_range > 0) {
        state.mesh_draw(mesh_id::mod_rain_drop_splat,
                        transform().turn_z(yaw).scale(splat_range, splat_range, splat_height).move(at));
        return;
    }
    const double turn = bearing::from_beside(at, state.cur_proj->eye).turn;
    state.mesh_draw(mesh_id::mod_rain_drop, transform().turn_z(90 + turn).scale(size, 0.75 * size, size).move(at));
}

} // namespace fobby
