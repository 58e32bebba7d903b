#include "autopilot/journey.h"

#include "autopilot/detour.h"
#include "autopilot/sticks.h"

namespace fobby {
namespace {

constexpr double least_progress = 4;
constexpr double sight = 48; // around the straight way; solids beyond it cannot matter to a ghost
constexpr double corner_radius = 1.5;
constexpr int letting_go_frames = 3;  // a press any later might let go of the next leaf
constexpr double daisy_patience = 22; // in 1/30 s, of the 30 that it holds

// In seconds without progress.
constexpr double brief_patience = 0.3;
constexpr double patience = 3;

constexpr double personal_space = 40;
constexpr double passing_width = 18;

vec2 round_partner(const player& partner, const ghost& self, vec2 wish) {
    if (std::abs(partner.z - self.z) >= player::body_height) return wish;
    const double heading = point_direction({}, wish);
    const double distance = point_distance(self.next_place(), partner.position());
    const double bearing = angle_difference(point_direction(self.next_place(), partner.position()), heading);
    if (distance > std::min(personal_space, point_distance({}, wish) + half_width)) return wish;

    const double berth = degrees(std::asin(std::min(passing_width / distance, 1.0)));
    if (std::abs(bearing) >= berth) return wish;
    return self.short_of_the_edge(along(heading + bearing - std::copysign(berth, bearing), personal_space));
}

std::string what_is_in_the_way(const situation& now, const ghost& self) {
    if (now.partner && point_distance_3d(now.me.feet(), now.partner->feet()) < passing_width) {
        return "stuck against the other player";
    }
    for (const solid& each : now.land.all()) {
        if (each.blocks(self.z) && now.land.covers(each, self.at, half_width + least_progress)) {
            return "stuck against " + describe(each);
        }
    }
    return self.under ? "getting nowhere on " + describe(*self.under) : "getting nowhere";
}

} // namespace

int progress_watch::note(vec3 place) {
    if (!mark || point_distance(*mark, place) > least_progress || place.z < mark->z - least_progress) {
        mark = place;
        frames = 0;
    }
    return frames++;
}

command journey::decide(const situation& now) {
    if (how.is_touched && how.is_touched()) return command::done();
    if (!is_there()) has_jumped = false; // the other player got there first
    if (how.whereabouts) to.offset = how.whereabouts();

    const solid_list around = now.land.near(now.me.position(), to.place(now.land), sight);
    ghost self(now.me, now.land, around);
    self.sprang_from = now.sprang_from;
    if (!how.is_touched && to.is_reached_by(self)) return command::done();

    idle_frames = progress.note(now.me.feet());
    if (std::string why = trouble(now, self); !why.empty()) return command::fail(std::move(why));
    if (!self.is_grounded()) {
        corners.reset();
        has_flown = true;
    }
    if (now.me.parachute_mode) return glide(now, self);

    const move chosen = self.is_grounded() ? on_foot(now, self) : move{fly(self)};
    has_jumped |= chosen.press;
    return {stick_to_move(now.me, chosen.wish, now.land.lag()), chosen.press};
}

bool journey::can_wait(const ghost& self) const {
    return how.waits_for_a_clear_way || to.changes() || !is_there() || (self.under && self.under->travels());
}

prospect journey::look_ahead(const ghost& self, bool press_jump) const {
    return is_there() ? foresee(self, to, press_jump) : prospect();
}

std::string journey::trouble(const situation& now, const ghost& self) const {
    const auto aim = [&] {
        const std::string spot = describe({to.place(now.land), to.is_landing ? to.highest : to.middle_height()});
        return to.top ? spot + " on " + describe(*to.top) : spot;
    };
    if (self.is_grounded() && !may_jump() && self.z < to.lowest) {
        return (has_flown || has_jumped ? "fell short of " : "cannot walk up to ") + aim();
    }
    const bool is_stuck = idle_frames > now.land.frames_in(patience) && !can_wait(self);
    return is_stuck ? what_is_in_the_way(now, self) + ", heading for " + aim() : "";
}

/// A fall is quicker than the last of a glide, so it lets go as soon as a fall would end on the spot.
command journey::glide(const situation& now, const ghost& self) {
    const prospect fall =
        how.may_let_go && !is_letting_go && !now.me.move_to_object ? look_ahead(self, false) : prospect();
    const bool lets_go = fall.arrives && fall.is_direct && fall.frames > letting_go_frames;
    is_letting_go |= lets_go;
    const double height = how.may_let_go ? self.z : to.middle_height();
    return {stick_to_glide(now.me, to.place(now.land), height, now.land.lag()), lets_go};
}

/// With a jump in hand, a flower below or a better moment to come, a flight that will not get there stays over safe
/// ground.
vec2 journey::fly(const ghost& self) const {
    const vec2 wish = steer(self, to);
    const bool is_over_flower = self.under && self.under != to.top && self.under->made_of == material::flower;
    const bool has_another_chance = !has_jumped && (may_jump() || is_over_flower || can_wait(self));
    return has_another_chance && !look_ahead(self, false).arrives ? self.short_of_the_edge(wish) : wish;
}

journey::move journey::on_foot(const situation& now, const ghost& self) {
    const bool must_jump = may_jump() && how.jumping == jumping::once;
    if (must_jump && !how.is_touched) return run_up(self);

    const bool is_on_detour = corners && !corners->empty();
    if (!must_jump && (can_wait(self) || (may_jump() && !is_on_detour))) {
        if (look_ahead(self, false).arrives) return {give_way(now, self, steer(self, to))};
        if (how.waits_for_a_clear_way && !self.is_riding()) return {};
    }
    const bool was_pushed_off_course = idle_frames == now.land.frames_in(brief_patience);
    if (!corners || was_pushed_off_course) plan_walk(self);
    if (!corners->empty()) return {walk(now, self)};
    if (may_jump()) return run_up(self);
    return {can_wait(self) ? approach(self) : walk(now, self)};
}

void journey::plan_walk(const ghost& self) {
    corners.emplace();
    const prospect straight = look_ahead(self, false);
    if (self.is_riding() || (straight.arrives && !straight.is_hindered)) return;
    corners = find_detour({self.at, self.z}, {to.place(*self.land), to.highest}, *self.land);
}

vec2 journey::walk(const situation& now, const ghost& self) {
    const vec2 from = self.next_place();
    while (!corners->empty() && point_distance(from, corners->front()) < corner_radius)
        corners->erase(corners->begin());
    return give_way(now, self, corners->empty() ? steer(self, to) : corners->front() - from);
}

/// Two who both stepped aside could dance for ever, so player 1 keeps its course unless player 2 is standing.
vec2 journey::give_way(const situation& now, const ghost& self, vec2 wish) const {
    if (!now.partner) return wish;
    const bool has_right_of_way = now.me.number == 1 && now.partner->control_speed != 0 && !is_held_up(now.land);
    return has_right_of_way ? wish : round_partner(*now.partner, self, wish);
}

bool journey::is_held_up(const terrain& land) const {
    return idle_frames > land.frames_in(brief_patience);
}

/// A jump that cannot be improved on is made even if it looks hopeless: the game has the last word.
journey::move journey::run_up(const ghost& self) {
    const vec2 wish = approach(self);
    const bool is_last_resort = !can_wait(self) && is_held_up(*self.land);
    if (is_last_resort || is_the_moment(self, wish)) return {steer(self, to), true};
    return {wish};
}

/// As near as it can get without leaving its footing, but out from under what it means to land on.
vec2 journey::approach(const ghost& self) const {
    const terrain& land = *self.land;
    const vec2 wish = steer(self, to);
    const bool is_overhead = to.top && to.top->bottom >= self.z + player::body_height;
    if (!is_overhead || !land.covers(*to.top, self.next_place(), half_width + least_progress)) {
        return self.short_of_the_edge(wish);
    }
    const vec2 middle = to.top->footprint.bounds().centre();
    return self.short_of_the_edge(along(point_direction(middle, self.at), sight));
}

/// The first frame from which a jump lands on the spot, or the last from which it gets there without loss. Where
/// waiting will narrow the gap, it waits as long as a player would.
bool journey::is_the_moment(const ghost& self, vec2 wish) const {
    const prospect at_once = look_ahead(self, true);
    if (!at_once.arrives) return false;
    const bool is_fair = !at_once.landing || leap(foothold::on(self.under, *self.land), *at_once.landing).is_fair();
    if (!is_fair && can_wait(self)) return false;

    const bool gets_no_nearer = wish != steer(self, to) || is_held_up(*self.land);
    const bool footing_is_going = self.under && self.under->trembled > daisy_patience;
    if (at_once.is_direct || gets_no_nearer || footing_is_going) return true;

    ghost later = self;
    later.advance(wish);
    const prospect next = later.is_grounded() ? look_ahead(later, true) : prospect();
    return !next.arrives || next.is_hindered;
}

} // namespace fobby
