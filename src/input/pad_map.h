#pragma once

#include "core/game.h"

namespace fobby {

/// By slot: the pad's late axes have reported since it was plugged in.
using pad_readiness = std::array<bool, input_devices::most_pads>;

/// Rebuilds `game.pad_map` for the pads that are plugged in now.
void remap_gamepads(game& game, pad_readiness& ready);

bool gp_is_ps(const host& machine, int slot);
bool gp_is_xb(const host& machine, int slot);

/// Lets the analogue buttons of PlayStation-style pads answer to a lighter touch.
void set_pad_thresholds(game& game);

} // namespace fobby
