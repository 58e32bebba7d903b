#include "menus/button.h"

#include "core/draw_depth.h"
#include "core/room_change.h"
#include "menus/layout.h"

namespace fobby {

button::button(fobby::game& game, button_description description)
    : game_object(game), button_description(std::move(description)), old_mouse(game.input_state.cursor()) {
    if (index == 0) index = game.room.count<button>() + 1;
    if (for_dialog) depth = draw_depth::dialog_buttons;
    if (refresh) refresh(*this);
}

void button::activate() {
    if ((!pressed && right_arrow != arrow_state::held) || !may_act()) return;
    const outcome result = action();
    menu_memory& memory = game.menu_memory;
    memory.went_back = result == outcome::went_back || result == outcome::reloaded;
    if (!for_dialog && (result == outcome::opened || result == outcome::reloaded)) {
        memory.last_button_index.push_back(index);
    }
}

void button::activate_left_arrow() {
    if (may_act()) left_action();
}

void button::press_and_activate() {
    pressed = true;
    activate();
}

rectangle button::on_screen() const {
    return to_screen(game.display_metrics, box);
}

void button::step() {
    follow_pointer();
    if (refresh) refresh(*this);
}

/// A window that loses the focus lets go of every key and button at once, and nobody chose those releases.
bool button::may_act() const {
    return !disabled && pause_allows() && !game.host.window().is_suspended();
}

/// No button acts during a fade, and only a dialog's own while it is open.
bool button::pause_allows() const {
    const pause_state& state = game.pause_state;
    return !state.pause || (for_dialog && state.pause_for_dialog && !state.pause_for_transition);
}

button_action go_to(game& game, room_id target) {
    return [&game, target] {
        change_room(game, target);
        return outcome::opened;
    };
}

button_action go_back_to(game& game, room_id target) {
    return [&game, target] {
        change_room(game, target);
        return outcome::went_back;
    };
}

} // namespace fobby
