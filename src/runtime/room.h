#pragma once

#include "runtime/kind_range.h"

#include <type_traits>
#include <unordered_map>

namespace fobby {

class body;

/// Holds the instances of the current screen or level, and runs their events. One room follows another in the same
/// object, so that persistent instances simply stay.
class room {
public:
    room() = default;
    room(const room&) = delete;
    room& operator=(const room&) = delete;

    template <class Kind, class... Arguments>
    Kind& make(Arguments&&... arguments) {
        auto owned = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
        Kind& made = *owned;
        instances.push_back(std::move(owned));
        enlist<Kind>(made, typename Kind::parent_kinds());
        subscribe(made);
        return made;
    }

    template <class Kind>
    kind_range<Kind> all() const {
        return kind_range<Kind>(list_of(&tag<Kind>));
    }

    template <class Kind>
    Kind* first() const {
        const auto found = all<Kind>().begin();
        return found != std::default_sentinel ? &*found : nullptr;
    }

    template <class Kind>
    bool exists() const {
        return first<Kind>() != nullptr;
    }

    template <class Kind>
    int count() const {
        return static_cast<int>(std::ranges::distance(all<Kind>()));
    }

    int instance_count() const;

    /// Runs the room-start events, once the room is built.
    void start();
    void step(bool pointer_released);
    /// Ends this frame's step when the running event returns.
    void interrupt() { interrupted = true; }
    /// Runs the room-end events, and leaves only the persistent instances.
    void end();

    void draw(const viewport& view) const;
    void draw_over_screen() const;

    vec2 size{};

private:
    friend class instance;

    enum event { before, timers, pointer, timeline, main, motion, contact, after, drawing, over_screen, event_count };

    /// Its address stands for the kind.
    template <class Kind>
    static constexpr char tag = 0;

    template <class Kind, class... Parents>
    void enlist(instance& made, kinds<Parents...> /*parents*/) {
        by_kind[&tag<Kind>].push_back(&made);
        ((std::is_same_v<Kind, Parents> ? void() : by_kind[&tag<Parents>].push_back(&made)), ...);
    }

    /// A pointer to an event that a kind does not override is still a pointer to a member of `instance`.
    template <class Event, class Owner>
    static constexpr bool overridden(Event Owner::* /*event*/) {
        return !std::is_same_v<Owner, instance>;
    }

    template <class Kind>
    void subscribe(Kind& made) {
        const std::array<bool, event_count> answers{
            overridden(&Kind::before_step),
            overridden(&Kind::timer_fired),
            overridden(&Kind::pointer_released),
            overridden(&Kind::advance_timeline),
            overridden(&Kind::step),
            std::is_base_of_v<body, Kind>,
            overridden(&Kind::contacts),
            overridden(&Kind::after_step),
            overridden(&Kind::draw_before) || overridden(&Kind::draw) || overridden(&Kind::draw_after),
            overridden(&Kind::draw_over_screen),
        };
        subscribe(made, answers);
    }

    void subscribe(instance& made, const std::array<bool, event_count>& answers);
    const instance_list& list_of(const char* kind) const;
    void run(event phase, void (instance::*handler)());
    void run_on_all(void (instance::*handler)());
    void fire_timers();
    void bury_dead();

    /// An instance that a viewport draws, with its place among those that draw.
    struct shown_instance {
        const instance* which;
        std::size_t place;
    };

    std::vector<std::unique_ptr<instance>> instances;
    std::unordered_map<const char*, instance_list> by_kind;
    std::array<instance_list, event_count> listeners;
    instance_list nobody;
    std::int64_t timer_clock = 0;
    bool holds_dead = false;
    bool interrupted = false;
    mutable std::vector<shown_instance> shown; // kept from frame to frame, so that drawing asks the heap for nothing
};

} // namespace fobby
