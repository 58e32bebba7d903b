#pragma once

#include "autopilot/destination.h"
#include "autopilot/manoeuvre.h"

#include <functional>

namespace fobby {

enum class jumping { never, once, if_needed };

/// Notices a player who is getting nowhere. Treading ice and bouncing on the spot are getting nowhere; falling is not.
class progress_watch {
public:
    /// The frames since there was any progress.
    int note(vec3 place);

private:
    std::optional<vec3> mark;
    int frames = 0;
};

/// Getting to one destination, by whatever is at hand: on foot round walls, by one jump, steering a fall or a bounce,
/// gliding, or waiting for a moving platform. It chooses its moments by sending a ghost ahead.
class journey final : public manoeuvre {
public:
    struct terms {
        fobby::jumping jumping = jumping::never;
        bool waits_for_a_clear_way = false;
        bool may_let_go = true; // of a leaf

        // For a thing to be touched, which the game itself says is done.
        std::function<bool()> is_touched;
        std::function<bool()> is_there;
        std::function<vec2()> whereabouts;
    };

    journey(const destination& to, terms how) : to(to), how(std::move(how)) {}

    command decide(const situation& now) override;

private:
    struct move {
        vec2 wish{};
        bool press = false;
    };

    bool may_jump() const { return how.jumping != jumping::never && !has_jumped; }
    bool is_there() const { return !how.is_there || how.is_there(); }
    bool can_wait(const ghost& self) const;
    bool is_held_up(const terrain& land) const;
    prospect look_ahead(const ghost& self, bool press_jump) const;
    std::string trouble(const situation& now, const ghost& self) const;

    command glide(const situation& now, const ghost& self);
    vec2 fly(const ghost& self) const;
    move on_foot(const situation& now, const ghost& self);
    vec2 walk(const situation& now, const ghost& self);
    void plan_walk(const ghost& self);
    vec2 give_way(const situation& now, const ghost& self, vec2 wish) const;
    move run_up(const ghost& self);
    vec2 approach(const ghost& self) const;
    bool is_the_moment(const ghost& self, vec2 wish) const;

    destination to;
    terms how;
    std::optional<std::vector<vec2>> corners; // still to be walked round; planned anew after every landing
    progress_watch progress;
    int idle_frames = 0;
    bool has_jumped = false;
    bool has_flown = false;
    bool is_letting_go = false;
};

} // namespace fobby
