/*
 * Turns one route step into an object that answers each frame with a command until it reports done
 * or failed. Going somewhere or touching something becomes a journey whose terms suit the target,
 * a block goes to push, and the other intentions get small classes of their own. A step that
 * cannot start still yields a manoeuvre, whose first decide fails, so the caller handles errors in
 * one place. Several journey terms hold pointers or references into the room and the player, which
 * must outlive the manoeuvre.
 */
#include "autopilot/manoeuvre.h"

#include "autopilot/journey.h"
#include "autopilot/push.h"
#include "autopilot/sticks.h"
#include "gameplay/hidden_model.h"
#include "gameplay/mechanisms/leaf_parachute.h"
#include "gameplay/mechanisms/teleporter.h"

#include <utility>

namespace fobby {
namespace {

/// Where the feet must be to touch a thing, from its own height; a little inside what the game allows.
struct touch_range {
    double below;
    double above;
};

constexpr touch_range orb_range{19.5, 19.5};
constexpr touch_range leaf_range{22.5, 6.5};
constexpr touch_range teleporter_range{31.5, 15.5};
constexpr touch_range model_range{21.5, 9.5};
constexpr double orb_radius = 16;

// A thing answers to a route's point only if it is nearer than this.
constexpr double naming_slack = 32;
constexpr double lean = 10;           // off the middle of a flower or rock, toward what comes next
constexpr double glide_radius = 14;   // within an orb's reach
constexpr double longest_stride = 16; // any more in one frame is a teleport

std::string whole(double number) {
    // Rounding to an integer first means that -0.4 prints as 0 and not as -0.
    return std::to_string(std::lround(number));
}

/// A step that was wrong before it began.
class refusal final : public manoeuvre {
public:
    explicit refusal(std::string why) : why(std::move(why)) {}
    command decide(const situation& /*now*/) override { return command::fail(why); }

private:
    std::string why;
};

// Holds a place for a number of frames, or without end if it is given none.
class waiting final : public manoeuvre {
public:
    waiting(vec2 place, std::optional<int> frames) : place(place), frames_left(frames) {}

    command decide(const situation& now) override {
        // Counting down before the test gives exactly as many commands as frames: 2 yields two
        // commands and is done on the third call, 0 is done on the first.
        if (frames_left && --*frames_left < 0) return command::done();
        if (now.me.parachute_mode) return {};
        const solid_list around = now.land.near(now.me.position(), now.me.position(), half_width);
        const ghost self(now.me, now.land, around);
        const bool is_carried = self.under && (self.under->travels() || self.under->made_of == material::crate);
        // On a platform or crate the place moves along with the player. Otherwise the wish would
        // grow as the deck moved, and the player would walk back off it.
        if (is_carried) place = self.next_place();
        const vec2 wish = place - self.next_place();
        // Small errors are left alone, so that the player does not shuffle about the exact spot.
        const bool has_strayed = point_distance({}, wish) > half_width / 3;
        return {stick_to_move(now.me, has_strayed ? wish : vec2(), now.land.lag())};
    }

private:
    vec2 place;
    std::optional<int> frames_left;
};

/// Stays aboard, as near to a point as the deck allows, until it is there or the platform turns away from it.
class riding final : public manoeuvre {
public:
    explicit riding(vec2 point) : point(point) {}

    command decide(const situation& now) override {
        const solid_list around = now.land.near(now.me.position(), now.me.position(), 2 * half_width);
        const ghost self(now.me, now.land, around);
        if (point_distance(self.at, point) <= half_width) return command::done();
        if (!self.under || !self.under->travels()) return command::fail("not on a moving platform");

        const vec2 middle = self.under->footprint.bounds().centre();
        const bool is_nearing =
            point_distance(middle + now.land.shift(self.under, 1), point) < point_distance(middle, point);
        // Turning away counts only after an approach. A platform that is still heading the other
        // way when the step begins is ridden until it comes back.
        if (has_neared && !is_nearing) return command::done();
        has_neared = is_nearing;
        return {stick_to_move(now.me, self.short_of_the_edge(point - self.next_place()), now.land.lag())};
    }

private:
    vec2 point;
    bool has_neared = false;
};

// Steers a glide to a point. Height guides the stick but is not part of the arrival test, which
// measures only along the ground.
class gliding final : public manoeuvre {
public:
    explicit gliding(route_point point) : point(point) {}

    command decide(const situation& now) override {
        const double distance = point_distance(now.me.position(), point.at);
        // Tested before the parachute, so a glide that ends within reach of the point still
        // succeeds.
        if (distance <= glide_radius) return command::done();
        if (!now.me.parachute_mode) {
            return command::fail("not gliding, " + whole(distance) + " from the point");
        }
        return {stick_to_glide(now.me, point.at, point.z.value_or(now.me.z), now.land.lag())};
    }

private:
    route_point point;
};

// Taps the button until the parachute is gone; it is done at once if there is none.
class letting_go final : public manoeuvre {
public:
    command decide(const situation& now) override {
        if (!now.me.parachute_mode) return command::done();
        // Alternates down and up, since a button held down gives only one fresh press. It stays up
        // while the player is being moved to an object.
        is_pressing = !is_pressing && !now.me.move_to_object;
        return {.button = is_pressing};
    }

private:
    bool is_pressing = false;
};

template <class Kind, class... Arguments>
std::unique_ptr<manoeuvre> begin(Arguments&&... arguments) {
    return std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
}

// Zero frames end the wait on its first decide, before the place is looked at, so the dummy place
// does not matter.
std::unique_ptr<manoeuvre> nothing_to_do() {
    return begin<waiting>(vec2(), 0);
}

// Shifts the landing point toward the next one, but only if the top still covers the shifted
// point; otherwise the aim stays where it was.
void lean_toward(destination& spring, vec2 next, const terrain& land) {
    const vec2 leaning = along(point_direction(spring.place(land), next), lean);
    if (land.covers(*spring.top, spring.place(land) + leaning, 1)) spring.offset += leaning;
}

std::unique_ptr<manoeuvre> go_to_point(const route_step& step, const route_step* then, const situation& now) {
    const solid_list around = now.land.near(now.me.position(), now.me.position(), half_width);
    const ghost self(now.me, now.land, around);
    const bool jumps = step.what == intention::jump;
    // A jump step may count on a full jump from whatever is underfoot, even if the present flight
    // peaks lower. Walking and crossing get no such allowance.
    const double reach = std::max(self.apex(), jumps ? top_of(self.under) + jump_height() : 0);

    std::optional<destination> to = locate(*step.point, reach, now.land);
    if (!to) return begin<refusal>("no moving platform or pushable block starts there");
    // A point that moves gives no fixed direction to lean in.
    if (to->top && to->top->is_spring() && then && then->point && !then->point->moves) {
        lean_toward(*to, then->point->at, now.land);
    }
    return begin<journey>(*to, journey::terms{.jumping = jumps ? jumping::once : jumping::never,
                                              .waits_for_a_clear_way = step.what == intention::cross});
}

// Describes the feet positions that touch a thing as an upright cylinder. For an orb at height 32
// the feet may be from 12.5 to 51.5; for a leaf there, from 9.5 to 38.5. Unless a radius is given,
// it comes from the box's shorter side, so a long box is not thought touched from too far off its
// flank.
destination touching(const world_object& thing, touch_range range, std::optional<double> radius = {}) {
    const rectangle box = thing.footprint().bounds();
    return destination::in_the_air(thing.position(),
                                   radius.value_or(std::min(box.width(), box.height()) / 2 + half_width - 1),
                                   thing.z - range.below, thing.z + range.above);
}

// Returns null if nothing lies within the slack. On a tie the first one found is kept. A point
// without a height takes each candidate's own, so only the distance along the ground counts.
template <class Kind>
const Kind* nearest(const route_point& point, const situation& now) {
    const Kind* best = nullptr;
    double least = naming_slack;
    for (const Kind& thing : now.land.game.room.all<Kind>()) {
        const double miss = point_distance_3d(thing.base(), {point.at, point.z.value_or(thing.z)});
        if (miss >= least) continue;
        least = miss;
        best = &thing;
    }
    return best;
}

/// An orb with nothing under it is jumped for, even where walking off an edge would also meet it.
std::unique_ptr<manoeuvre> grab(const route_point& point, const situation& now) {
    const std::optional<handle<orb>> found = now.land.orb_from(point.at, point.z);
    if (!found) return begin<refusal>("no orb starts there");
    const handle<orb>& wanted = *found;
    // The route named a real orb, but it is already gone, perhaps met on the way, so the step
    // succeeds.
    if (!wanted) return nothing_to_do();

    const solid* under = now.land.support(now.land.near(wanted->position(), wanted->position(), 1), wanted->base(), 3);
    // Compares the orb with the surface below it. Over a top at 0, an orb at 16 can be touched by
    // standing there; one at 32 is beyond 19.5 and needs a jump.
    const bool floats = wanted->z - top_of(under) > orb_range.below;
    // The handle is captured by value and may become empty during the journey. Since whereabouts
    // dereferences it, is_touched has to be asked first.
    return begin<journey>(touching(*wanted, orb_range, orb_radius),
                          journey::terms{.jumping = floats ? jumping::once : jumping::if_needed,
                                         .may_let_go = false,
                                         .is_touched = [wanted] { return !wanted || wanted->my_player; },
                                         .whereabouts = [wanted] { return wanted->position(); }});
}

// The leaf counts as touched once the player is being moved to it, before any gliding begins. A
// disabled leaf counts as absent.
std::unique_ptr<manoeuvre> take_leaf(const route_point& point, const situation& now) {
    const auto* leaf = nearest<leaf_parachute>(point, now);
    if (!leaf) return begin<refusal>("there is no leaf there");
    return begin<journey>(touching(*leaf, leaf_range),
                          journey::terms{.jumping = jumping::if_needed,
                                         .is_touched = [leaf, &me = now.me] { return me.move_to_object.get() == leaf; },
                                         .is_there = [leaf] { return !leaf->disabled; }});
}

std::unique_ptr<manoeuvre> teleport(const route_point& point, const situation& now) {
    const auto* entrance = nearest<teleporter>(point, now);
    if (!entrance) return begin<refusal>("there is no teleporter there");
    const player& me = now.me;
    // Keeps the feet's last position between calls, so it has to be asked in every frame: several
    // frames of ordinary walking could add up to more than the longest stride. The jump in
    // position alone is not enough; the player's current teleporter must also share the entrance's
    // id.
    const auto has_arrived = [entrance, &me, last = me.feet()]() mutable {
        const bool has_leapt = point_distance_3d(std::exchange(last, me.feet()), me.feet()) > longest_stride;
        return has_leapt && me.current_teleporter && me.current_teleporter->teleport_id == entrance->teleport_id;
    };
    return begin<journey>(
        touching(*entrance, teleporter_range),
        journey::terms{.jumping = jumping::if_needed, .is_touched = has_arrived, .is_there = [entrance, &me] {
                           // The entrance counts as absent for as long as it is the player's
                           // current teleporter.
                           return me.current_teleporter.get() != entrance;
                       }});
}

// Without a model in the room the step is already fulfilled. Otherwise it is over when no model
// exists any more.
std::unique_ptr<manoeuvre> take_model(const situation& now) {
    const room& level = now.land.game.room;
    const auto* model = level.first<hidden_model>();
    if (!model) return nothing_to_do();
    return begin<journey>(touching(*model, model_range),
                          journey::terms{.jumping = jumping::if_needed,
                                         .is_touched = [&level] { return !level.exists<hidden_model>(); }});
}

std::unique_ptr<manoeuvre> push_block(const route_step& step, const situation& now) {
    const solid* crate = now.land.mover_from(step.block);
    // Platforms are movers too, so the material has to be checked before push treats the object as
    // a block.
    if (!crate || crate->made_of != material::crate) return begin<refusal>("no pushable block starts there");
    return begin<push>(*crate, step.point->at);
}

} // namespace

// Does not return null. Steps other than model, let_go, wait and meet must carry a point, because
// it is dereferenced here or in the helpers.
std::unique_ptr<manoeuvre> begin_manoeuvre(const route_step& step, const route_step* then, const situation& now) {
    switch (step.what) {
    case intention::walk:
    case intention::jump:
    case intention::cross: return go_to_point(step, then, now);
    case intention::grab: return grab(*step.point, now);
    case intention::leaf: return take_leaf(*step.point, now);
    case intention::teleport: return teleport(*step.point, now);
    case intention::model: return take_model(now);
    case intention::glide: return begin<gliding>(*step.point);
    case intention::let_go: return begin<letting_go>();
    case intention::ride: return begin<riding>(step.point->at);
    case intention::push: return push_block(step, now);
    case intention::wait: return begin<waiting>(now.me.position(), now.land.frames_in(step.seconds));
    case intention::meet: break;
    }
    return stand_by(now);
}

std::unique_ptr<manoeuvre> stand_by(const situation& now) {
    return begin<waiting>(now.me.position(), std::nullopt);
}

std::string describe(vec3 point) {
    return whole(point.x) + "," + whole(point.y) + "," + whole(point.z);
}

std::string describe(const solid& what) {
    const std::string named =
        "the " + std::string(what.name) + " at " + whole(what.origin.x) + "," + whole(what.origin.y);
    return what.top < player::no_ceiling ? named + " (top " + whole(what.top) + ")" : named;
}

} // namespace fobby
