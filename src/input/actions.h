#pragma once

#include "core/records.h"

namespace fobby {

class game;

/// Applies an action to whatever belongs to the device: a player, their camera, or a turntable.
void input_perform_action(game& game, action wanted, device_code device);

} // namespace fobby
