#include "core/capabilities.h"
#include "menus/button.h"
#include "menus/layout.h"

#include <cmath>

namespace fobby {
namespace {

constexpr double arrow_reach = 5; // how far beyond its drawn tip an arrow answers

} // namespace

void button::before_step() {
    if (!has_arrows()) return;
    if (!game.input_state.key_nav) {
        const part under = part_under_pointer();
        if (under != part::left) left_arrow = arrow_state::normal;
        if (under != part::right) right_arrow = arrow_state::normal;
    } else if (!highlighted) {
        // Keys hold the arrows of the focus alone, so one held as the focus moved on lets go.
        left_arrow = right_arrow = arrow_state::normal;
    }
}

/// The button as drawn, on whole pixels, so that it answers on every pixel that shows it and on no other.
button::part button::part_under_pointer() const {
    const rectangle body = game.display_metrics.on_pixels(on_screen());
    const vec2 pointer = game.input_state.cursor();
    if (body.contains(pointer)) return part::body;
    if (!has_arrows()) return part::none;

    const double s = game.display_metrics.s;
    const vec2 offset = pointer - body.centre();
    const double to_tip =
        (std::abs(offset.x) - body.width() / 2 - layout::arrow_gap * s) / (body.height() + arrow_reach * s);
    if (to_tip < 0 || std::abs(offset.y) > (1 - to_tip) * body.height() / 2) return part::none;
    return offset.x < 0 ? part::left : part::right;
}

void button::follow_pointer() {
    const switch_state& touch = game.pointer_touch(0);
    const part under = disabled ? part::none : part_under_pointer();
    if (touch.held()) hold(under);
    if (touch.pressed()) was_pressed_down = under != part::none;
    if (touch.released() && was_pressed_down) release(under);

    for (arrow_state* arrow : {&left_arrow, &right_arrow}) {
        if (*arrow == arrow_state::hovered) *arrow = arrow_state::normal;
    }
    const bool can_hover = !game.input_state.key_nav && !device_has_mouse_hoover(game.host);
    if (can_hover && !disabled && is_alive() && game.input_state.cursor() != old_mouse) hover(under);
}

void button::hold(part under) {
    if (under == part::left) left_arrow = arrow_state::held;
    if (under == part::right) right_arrow = arrow_state::held;
    if (under != part::body) return;
    take_from_others();
    pressed = true;
}

void button::release(part under) {
    if (under == part::none) return;
    was_pressed_down = false;
    if (under == part::body) {
        highlighted = !device_has_mouse_hoover(game.host);
        press_and_activate();
        pressed = false;
    }
    if (under == part::left) activate_left_arrow();
    if (under == part::right) activate_right_arrow();
    left_arrow = right_arrow = arrow_state::normal;
}

void button::hover(part under) {
    if (under == part::body) {
        take_from_others();
        old_mouse = game.input_state.cursor();
        hoovered = true;
    } else if (hoovered) {
        highlighted = pressed = hoovered = false;
    }
    if (under == part::left && left_arrow == arrow_state::normal) left_arrow = arrow_state::hovered;
    if (under == part::right && right_arrow == arrow_state::normal) right_arrow = arrow_state::hovered;
}

/// A finger leaves no focus behind. A mouse's focus leaves with the pointer, however it came.
void button::take_from_others() {
    for (button& each : game.room.all<button>()) each.highlighted = each.pressed = false;
    highlighted = hoovered = !device_has_mouse_hoover(game.host);
}

} // namespace fobby
