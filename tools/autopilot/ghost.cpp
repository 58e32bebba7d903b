/*
 * Plays a player's movement forward one frame at a time, on a copy that can be thrown away. Each
 * advance() first makes the move chosen in the frame before, which settles the walls, the ceiling
 * and what is underneath, and then takes the new wish and changes the height. The questions about
 * edges look ahead by the same rule, so they count the committed move before the wished one.
 */
#include "autopilot/ghost.h"

#include "gameplay/player_feel.h"

namespace fobby {
namespace {

constexpr double small_step = 4; // coming down off a log is no fall

// How much of the footprint is kept on a top. A moving platform leaves before it carries, so it needs more.
constexpr double edge_margin = 2;
constexpr double deck_margin = 5;

vec2 limited(vec2 move, double most) {
    const double length = point_distance({}, move);
    // A move of (6, 8) with a limit of 5 becomes (3, 4). A shorter one, zero included, is left as
    // it is.
    return length > most ? move * (most / length) : move;
}

} // namespace

ghost::ghost(const player& real, const terrain& land, const solid_list& around)
    : land(&land), at(real.position()), z(real.z), under(land.support(around, real.feet())), around(&around),
      velocity(along(real.direction, std::copysign(std::max(std::abs(real.speed) - real.friction, 0.0), real.speed))),
      phase(real.jump_or_fall), rise_left(feel::jump_reach + real.boost * feel::reach_per_boost - real.z_jump),
      fall_gravity(real.fall_gravity) {}

void ghost::advance(vec2 wish, bool press_jump) {
    // Counted first, so that the solids are met where they will be at the end of this step.
    ++frame;
    const double ceiling = meet_solids();
    velocity = limited(wish, pace());
    if (press_jump && is_grounded()) {
        phase = vertical_phase::rising;
        rise_left = feel::jump_reach;
    }
    rise_or_fall(ceiling);
    // Asked only after the height is settled, since this may be the very frame of landing.
    if (under && under->made_of == material::flower && is_grounded()) sprang_from = under;
}

double ghost::pace() const {
    const bool skates = under && under->made_of == material::ice && z == under->top;
    return (feel::full_speed - (skates ? 0 : feel::ground_friction)) * land->lag();
}

/// Makes the move, and gives back the lowest ceiling.
double ghost::meet_solids() {
    vec2 from = at;
    double ceiling = player::no_ceiling;
    at += velocity;
    // Cleared in each frame and found anew, so none of these outlasts the step that set it.
    under = bumped = sprang_from = nullptr;
    for (const solid* met : *around) {
        if (!met->present || !land->covers(*met, at, half_width, frame)) continue;
        if (met->blocks(z)) {
            hit_wall(*met, from);
        } else if (met->top > z) {
            ceiling = std::min(ceiling, met->bottom);
        } else if (met->top > top_of(under)) {
            under = met;
        }
        if (met->made_of == material::ferry && z == met->top) {
            const vec2 carry = land->shift(met, frame) - land->shift(met, frame - 1);
            at += carry;
            // The point to fall back to rides along too, or a wall met later in the list would
            // undo the carry.
            from += carry;
        }
        if (met->made_of == material::flower && z <= met->top && z >= met->top - feel::flower_rim) sprang_from = met;
    }
    const bool over_rock = under && under->made_of == material::rock;
    if (over_rock && !is_rising() && z <= under->top + feel::about_to_land * land->lag()) sprang_from = under;
    return ceiling;
}

void ghost::hit_wall(const solid& wall, vec2 from) {
    at = from;
    // Slides along x first and then y, each in full, by half or not at all: (6, 2) tries 6 and 3,
    // then 2 and 1.
    for (const vec2 step : {vec2(velocity.x, 0), vec2(0, velocity.y)}) {
        const auto fits = [&](vec2 move) { return !land->covers(wall, at + move, half_width, frame); };
        at += fits(step) ? step : fits(step / 2.0) ? step / 2.0 : vec2();
    }
    // A second wall in the same frame then finds no move to slide with, and leaves the ghost where
    // the frame began.
    velocity = {};
    bumped = &wall;
}

void ghost::rise_or_fall(double ceiling) {
    const double lag = land->lag();
    const double floor = top_of(under);
    if (is_rising()) {
        const double step = rise_left / feel::jump_ease * lag;
        // The step shrinks with what is left, so a rise would never quite end without the
        // shortfall. A ceiling ends it early, and the fall begins in the next frame.
        if (z + player::body_height < ceiling - step && rise_left > feel::jump_shortfall) {
            z += step;
            rise_left -= step;
            return;
        }
        fall_gravity = 0;
    } else if (!is_grounded()) {
        fall_gravity = std::min(fall_gravity + feel::gravity * lag, feel::terminal_fall);
        z = std::max(z - fall_gravity * lag, floor);
    }
    phase = z > floor ? vertical_phase::falling : vertical_phase::grounded;
    if (is_grounded()) fall_gravity = 0;
}

vec2 ghost::next_place() const {
    return at + velocity + (is_grounded() ? land->shift(under, frame + 1) - land->shift(under, frame) : vec2());
}

double ghost::apex() const {
    return is_rising() ? z + std::max(rise_left - feel::jump_shortfall, 0.0) : z;
}

int ghost::frames_to_fall_to(double height) const {
    ghost falling = *this;
    falling.under = nullptr;
    int frames = 0;
    // Heights below the ground count as 0, because the fall stops there and the loop would not
    // end.
    for (; falling.is_rising() || falling.z > std::max(height, 0.0); ++frames) falling.rise_or_fall(player::no_ceiling);
    return frames;
}

bool ghost::stands_by(double margin) const {
    return top_of(land->support(*around, {at, z}, half_width - margin, frame)) >= z - small_step;
}

/// Whether a move would leave it over a top as high as the present one, by `margin` at least.
bool ghost::keeps_footing(vec2 move, double margin) const {
    // Two frames of carry, because the committed move is made in the next frame and the wished one
    // in the frame after.
    const vec2 carry = land->shift(under, frame + 2) - land->shift(under, frame);
    const vec3 feet{at + velocity + limited(move, pace()) + carry, z};
    // From a top at 40, one at 36 will do on foot, but in the air it takes the full 40.
    const double lowest = top_of(under) - (is_grounded() ? small_step : 0);
    return top_of(land->support(*around, feet, half_width - margin, frame + 2)) >= lowest;
}

vec2 ghost::short_of_the_edge(vec2 wish) const {
    const double margin = under && under->travels() ? deck_margin : edge_margin;
    const auto [longer, shorter] = std::abs(wish.x) > std::abs(wish.y) ? std::pair(vec2(wish.x, 0), vec2(0, wish.y))
                                                                       : std::pair(vec2(0, wish.y), vec2(wish.x, 0));
    // A wish of (5, 2) is tried as (5, 2), (5, 0) and (0, 2). If even standing still would lose
    // the footing, it heads for the middle of the top instead.
    for (const vec2 move : {wish, longer, shorter}) {
        if (keeps_footing(move, margin)) return move;
    }
    const bool is_on_the_brink = under && !keeps_footing({}, margin);
    return is_on_the_brink ? under->footprint.bounds().centre() + land->shift(under, frame) - at : vec2();
}

double jump_height() {
    // A rise with nothing overhead goes on until no more than the shortfall is left, so it gets at
    // least this high.
    return feel::jump_reach - feel::jump_shortfall;
}

} // namespace fobby
