#pragma once

#include "host/host.h"
#include "host/sdl/asset_folder.h"
#include "host/sdl/opened.h"

namespace fobby {

/// The real machine: a fullscreen window, its input, the sound device and the player's save folder.
opened<host> open_sdl_host(const asset_folder& assets);

/// Says why the game cannot go on: on standard error, and in a message box where there is a display.
void tell_failure(const std::string& reason);

} // namespace fobby
