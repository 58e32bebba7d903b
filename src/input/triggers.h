#pragma once

#include "core/records.h"

namespace fobby {

class game;

/// The device with which a player asks for an action in this frame, or `no_device`. Asking also notes what kind of
/// device is in use, and moves the tutorial on.
device_code ask_trigger(game& game, action wanted, int player_number);

/// Alone, a player owns every device.
inline bool is_correct_device(const party& players, int player_number, device_code device) {
    return !players.two_player || players.device_of(player_number) == device;
}

} // namespace fobby
