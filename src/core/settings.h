#pragma once

#include "core/game.h"

// Every setting belongs to a save, in its section "Settings"; only the language belongs to the temp file. While no
// save is chosen, the window mode followed from outside goes to the temp file too, where nothing reads it back.

namespace fobby {

double default_fov(host& machine);

/// Applies a save's settings and, when a save is selected, remembers the slot for the next start.
void load_settings(game& game, int slot);
void load_p2_settings(game& game);

/// Writes one key of the selected save's settings.
void store_setting(game& game, std::string_view name, double value);
void store_touch_layout(game& game);
/// Forgets all that the selected save says of settings, its name included. Player 2 keeps theirs.
void reset_settings(game& game);

void load_language(game& game);
void choose_language(game& game, bool spanish);

/// Gives the window the mode that was loaded before it was shown, if any was.
void apply_loaded_fullscreen(game& game);
/// Takes over a switch of the window's mode that was made from outside the game.
void follow_fullscreen(game& game);

} // namespace fobby
