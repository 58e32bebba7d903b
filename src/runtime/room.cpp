/*
 * Runs each frame as a fixed series of phases, each a walk over the instances that answer its
 * event. The dead stay in the lists until bury_dead, after the last walk, so handlers may make and
 * destroy instances freely. An interrupt skips the remaining handlers and the motion, but not the
 * burial.
 */
#include "runtime/room.h"

#include "runtime/body.h"
#include "runtime/sort_ties_by_place.h"

#include <algorithm>

namespace fobby {

int room::instance_count() const {
    return static_cast<int>(std::ranges::count_if(instances, &instance::is_alive));
}

void room::start() {
    run_on_all(&instance::room_start);
}

void room::step(bool pointer_released) {
    interrupted = false;
    // Taken before any handler runs, so displacement also counts moves made by handlers.
    for (body& each : kind_range<body>(listeners[motion])) each.previous = each.position();
    run(before, &instance::before_step);
    fire_timers();
    if (pointer_released) run(pointer, &instance::pointer_released);
    run(timeline, &instance::advance_timeline);
    run(main, &instance::step);
    for (body& each : kind_range<body>(interrupted ? nobody : listeners[motion])) each.travel();
    run(contact, &instance::contacts);
    run(after, &instance::after_step);
    bury_dead();
}

void room::end() {
    run_on_all(&instance::room_end);
    for (const auto& each : instances) {
        // Calls leave rather than destroy, so destroyed does not run here.
        if (!each->persistent) each->leave();
    }
    bury_dead();
}

void room::draw(const viewport& view) const {
    shown.clear();
    for (const instance& each : kind_range<instance>(listeners[drawing])) {
        // The size before the push is the entry's place, which keeps equal depths in the order
        // they were made.
        if (each.visible) shown.push_back({&each, shown.size()});
    }
    sort_ties_by_place(shown, std::greater(), [](const shown_instance& each) { return each.which->depth; });

    // Three full passes, so that every draw_before is done before the first draw.
    for (const shown_instance& each : shown) each.which->draw_before(view);
    for (const shown_instance& each : shown) each.which->draw(view);
    for (const shown_instance& each : shown) each.which->draw_after(view);
}

void room::draw_over_screen() const {
    for (const instance& each : kind_range<instance>(listeners[over_screen])) each.draw_over_screen();
}

void room::subscribe(instance& made, const std::array<bool, event_count>& answers) {
    for (int each = 0; each < event_count; ++each) {
        if (answers[each]) listeners[each].push_back(&made);
    }
}

const instance_list& room::list_of(const char* kind) const {
    const auto found = by_kind.find(kind);
    return found != by_kind.end() ? found->second : nobody;
}

void room::run(event phase, void (instance::*handler)()) {
    for (instance& each : kind_range<instance>(listeners[phase])) {
        if (interrupted) return;
        (each.*handler)();
    }
}

void room::run_on_all(void (instance::*handler)()) {
    // NOLINTNEXTLINE(modernize-loop-convert): a handler may make instances, so by index and no further than now
    for (std::size_t place = 0, stop = instances.size(); place < stop; ++place) {
        // A handler that makes an instance may reallocate the vector, but the instance itself does
        // not move.
        instance& each = *instances[place];
        if (each.is_alive()) (each.*handler)();
    }
}

void room::fire_timers() {
    // Ticks before the timers are checked: one set for 1 frame in before_step fires in this same
    // step, one set in step fires in the next.
    ++timer_clock;
    for (instance& each : kind_range<instance>(listeners[timers])) {
        if (interrupted) return;
        each.fire_due_timers(timer_clock);
    }
}

void room::bury_dead() {
    if (!holds_dead) return;
    holds_dead = false;
    const auto is_dead = [](const auto& each) { return !each->is_alive(); };
    // These lists hold bare pointers and is_dead reads through them, so they must be purged before
    // the last line deletes the objects.
    for (auto& [kind, list] : by_kind) std::erase_if(list, is_dead);
    for (instance_list& list : listeners) std::erase_if(list, is_dead);
    std::erase_if(instances, is_dead);
}

} // namespace fobby
