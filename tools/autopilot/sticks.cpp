#include "autopilot/sticks.h"

#include "gameplay/player.h"
#include "gameplay/player_feel.h"
#include "gameplay/projection.h"

namespace fobby {
namespace {

constexpr double least_push = feel::stick_threshold + 0.01;
constexpr double live_travel = 1 - feel::stick_dead_zone;
constexpr double close_enough = 0.5; // per 1/30 s; the stick cannot ask for less

constexpr double sharp_turn = 50; // degrees
constexpr double glide_miss = 8;  // a turn that passes this near is good enough

/// The game takes the dead zone out of the sideways axis only.
double with_dead_zone(double sideways) {
    return sideways == 0 ? 0 : sideways * live_travel + std::copysign(feel::stick_dead_zone, sideways);
}

/// The stick that drives along a heading with a share of full strength, or with the least that the game notices.
vec2 stick_along(const player& me, double heading, double strength) {
    const vec2 unit = along(heading - me.camera().camera_direction + 90);
    const auto pushed = [&](double share) { return vec2(with_dead_zone(unit.x * share), unit.y * share); };
    if (strength >= 1) return pushed(1);

    // The share at which the stick's length, dead zone and all, is the strength: a quadratic.
    const double across = std::abs(unit.x) * live_travel;
    const double dead = unit.x == 0 ? 0 : feel::stick_dead_zone;
    const double a = across * across + unit.y * unit.y;
    const double b = across * dead;
    const double share = (std::sqrt(std::max(b * b + a * (strength * strength - dead * dead), 0.0)) - b) / a;
    const double least = 1 / std::max(across / (least_push - dead), std::abs(unit.y) / least_push);
    return pushed(std::max(share, least));
}

/// Whether a point lies so deep inside the turning circle that turning toward it would only go round it.
bool is_inside_turn(double distance, double turn, double stride) {
    const double radius = stride / radians(feel::glide_turn);
    return point_distance(along(std::abs(turn), distance), along(90, radius)) < radius - glide_miss;
}

} // namespace

vec2 stick_to_move(const player& me, vec2 wish, double lag) {
    const double length = point_distance({}, wish);
    if (length > close_enough * lag) {
        return stick_along(me, point_direction({}, wish), (length + me.friction) / (feel::full_speed * lag));
    }
    const bool would_coast = me.on_ice || me.speed > 2 * me.friction;
    return would_coast ? stick_along(me, me.direction + 180, 0) : vec2();
}

vec2 stick_to_glide(const player& me, vec2 point, double z, double lag) {
    const vec2 from = me.position() + me.velocity();
    const double distance = point_distance(from, point);
    const double turn = angle_difference(point_direction(from, point), me.direction);
    const double sink = feel::terminal_fall * feel::glide_fall_share;

    const bool is_high = (me.z - z) / sink > distance / feel::full_speed;
    const bool is_tight = std::abs(turn) > sharp_turn || is_inside_turn(distance, turn, feel::full_speed * lag);
    const bool needs_room = is_inside_turn(distance, turn, feel::glide_cruise * lag);
    const double sideways = needs_room ? 0 : std::clamp(-turn / feel::glide_turn, -1.0, 1.0);
    return {with_dead_zone(sideways), !needs_room && (is_high || is_tight) ? 1 : -1};
}

} // namespace fobby
