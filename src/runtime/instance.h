#pragma once

#include "host/rectangle.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

namespace fobby {

class room;

/// One of the up to two parts of the screen that a room is drawn into.
struct viewport {
    int index = 0;
    rectangle port;
};

/// The kinds that a kind also counts as. A parent declares `using parent_kinds = kinds<itself>;` and its children
/// inherit that, so that a walk over the parent finds them too.
template <class... Kinds>
struct kinds {};

/// Something that lives in a room and answers its events. A kind's constructor is its creation event, and it overrides
/// the other events in public: the room calls only those that a kind has.
class instance {
public:
    using parent_kinds = kinds<>;

    static constexpr int timer_count = 6;

    explicit instance(room& home) : home(home) {}
    instance(const instance&) = delete;
    instance& operator=(const instance&) = delete;
    virtual ~instance();

    /// Only for what the room was built with: an instance made later has no room start.
    virtual void room_start() {}
    virtual void room_end() {}
    /// Runs on `destroy`, but not when the room ends.
    virtual void destroyed() {}

    // The phases of a frame, in their order. Bodies move between `step` and `contacts`.
    virtual void before_step() {}
    virtual void timer_fired(int /*timer*/) {}
    virtual void pointer_released() {}
    virtual void advance_timeline() {}
    virtual void step() {}
    virtual void contacts() {}
    virtual void after_step() {}

    // Drawing may be skipped for any number of frames, so nothing that play depends on may change here.
    virtual void draw_before(const viewport& /*view*/) const {}
    virtual void draw(const viewport& /*view*/) const {}
    virtual void draw_after(const viewport& /*view*/) const {}
    virtual void draw_over_screen() const {}

    /// Fires after the nearest whole number of frames, at least one.
    void set_timer(int timer, double frames);
    void cancel_timer(int timer) { timer_due.at(timer) = never; }
    /// Frames to go, or -1 for a timer that is not running.
    int timer_left(int timer) const;

    /// Leaves every walk and empties every handle at once; the object itself lasts until the frame ends.
    void destroy();
    bool is_alive() const { return alive; }

    int depth = 0;           // the deepest is drawn first; equal depths in the order they were made
    bool visible = true;     // an invisible instance is not drawn
    bool persistent = false; // survives the end of its room

private:
    friend class room;
    template <class Kind>
    friend class handle;

    static constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();

    void fire_due_timers(std::int64_t now);
    void leave();

    bool alive = true;
    std::int64_t soonest_due = never;
    room& home;
    std::array<std::int64_t, timer_count> timer_due{never, never, never, never, never, never};
    std::shared_ptr<instance*> anchor; // shared with the handles, once there are any
};

/// A reference to an instance that goes empty when the instance dies.
template <class Kind>
class handle {
public:
    handle() = default;
    handle(Kind& target) { // NOLINT(google-explicit-constructor): stands in for a reference
        instance& base = target;
        if (!base.anchor) base.anchor = std::make_shared<instance*>(base.alive ? &base : nullptr);
        anchor = base.anchor;
    }

    Kind* get() const { return anchor ? static_cast<Kind*>(*anchor) : nullptr; }
    Kind* operator->() const { return get(); }
    Kind& operator*() const { return *get(); }
    explicit operator bool() const { return anchor && *anchor != nullptr; }
    void reset() { anchor.reset(); }

private:
    std::shared_ptr<instance*> anchor;
};

} // namespace fobby
