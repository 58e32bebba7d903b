/*
 * Builds the parts of one game in working order and passes room changes and input on between them
 * and the host.
 */
#include "core/game.h"

namespace fobby {

// Members are built in the order of their declaration, so the mixer finds the preferences ready,
// and the canvas the render state and the pictures.
game::game(fobby::host& machine)
    : host(machine), random(host.random_seed()), save_io(host.saves()), mixer(host.audio(), preferences),
      pictures(host), render_state(host, mesh_handles, level_look, current_room),
      canvas(host.renderer(), render_state, pictures) {}

void game::switch_room(room_id target) {
    requested_room = target;
    room.interrupt();
}

vec2 game::pointer_gui(int pointer) const {
    return display_metrics.from_window(host.devices.pointers.at(pointer).position);
}

switch_state game::pad_button(int slot, pad_control control) const {
    return host.devices.pad(slot).button(pad_map.at(slot).*control);
}

double game::pad_axis(int slot, pad_control control) const {
    return host.devices.pad(slot).axis(pad_map.at(slot).*control);
}

} // namespace fobby
