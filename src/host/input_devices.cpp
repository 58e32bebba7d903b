/*
 * Turns device reports, which may come at any moment, into a state that holds still for a whole
 * frame. Reports wait in each switch until `input_devices::begin_frame` moves keys, pointers, pads
 * and mouse look on together, so it has to run once per frame, before the game reads them. A pad
 * stores only the controls that have reported; a lookup of another one reads idle.
 */
#include "host/input_devices.h"

#include <algorithm>
#include <utility>

namespace fobby {

void switch_state::report(bool down) {
    reported = down;
    if (down != is_down) changed = true;
}

// Flips at most once per frame. After a tap between frames, `changed` is true and `reported`
// false: this frame goes down, `changed` stays set because the two still differ, and the next
// frame goes up.
void switch_state::begin_frame() {
    was_down = is_down;
    if (changed) is_down = !is_down;
    changed = reported != is_down;
}

bool shows(const switch_state& state, edge wanted) {
    if (wanted == edge::held) return state.held();
    return wanted == edge::pressed ? state.pressed() : state.released();
}

void pad_state::connect(pad_identity who) {
    disconnect();
    connected = true;
    who_it_is = std::move(who);
}

// Resets `threshold` to 0.5 too, so another value has to be set again after each `connect`.
void pad_state::disconnect() {
    *this = {};
}

// The reference lasts only until the next control is added, which may move the vector's elements.
pad_state::control& pad_state::find_or_add(std::vector<control>& controls, pad_code code) {
    const auto found = std::ranges::find(controls, code, &control::code);
    return found != controls.end() ? *found : controls.emplace_back(control{code});
}

// Travel of exactly `threshold` does not count as held.
void pad_state::report_button(pad_code code, double travel) {
    if (connected) find_or_add(buttons, code).state.report(travel > threshold);
}

void pad_state::report_axis(pad_code code, double value) {
    if (connected) find_or_add(axes, code).value = std::clamp(value, -1.0, 1.0);
}

void pad_state::begin_frame() {
    for (control& each : buttons) each.state.begin_frame();
}

switch_state pad_state::button(pad_code code) const {
    const auto found = std::ranges::find(buttons, code, &control::code);
    return found != buttons.end() ? found->state : switch_state();
}

double pad_state::axis(pad_code code) const {
    const auto found = std::ranges::find(axes, code, &control::code);
    return found != axes.end() ? found->value : 0;
}

// These are ordinary reports, so the releases show from the next `begin_frame`. Pads keep their
// state.
void input_devices::release_all() {
    for (switch_state& each : keys) each.report(false);
    for (pointer_state& each : pointers) each.touch.report(false);
    right_button.report(false);
}

std::optional<int> input_devices::connect_pad(pad_identity who) {
    auto* const free = std::ranges::find(pads, false, &pad_state::is_connected);
    if (free == pads.end()) return std::nullopt;
    free->connect(std::move(who));
    return static_cast<int>(free - pads.begin());
}

void input_devices::begin_frame() {
    for (switch_state& each : keys) each.begin_frame();
    for (pointer_state& each : pointers) each.touch.begin_frame();
    for (pad_state& each : pads) each.begin_frame();
    right_button.begin_frame();
    look = std::exchange(pending_look, 0);
}

bool input_devices::any_key(std::initializer_list<key> among, edge wanted) const {
    return std::ranges::any_of(among, [&](key which) { return shows(keys[static_cast<int>(which)], wanted); });
}

// A pad in slot 6 alone gives 7, so that its slot is within the count; no pads give 4.
int input_devices::pad_slot_count() const {
    int count = most_pads;
    while (count > 4 && !pads[count - 1].is_connected()) --count;
    return count;
}

} // namespace fobby
