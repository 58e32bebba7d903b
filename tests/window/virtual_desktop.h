#pragma once

#include "host/colour.h"
#include "window/child_process.h"

namespace fobby {

/// A screen that nobody sees, with a window manager and a keyboard. F11 is the window manager's key for fullscreen.
class virtual_desktop {
public:
    static constexpr int width = 800;
    static constexpr int height = 450;

    /// False when the desktop did not come up.
    bool start();
    /// The command, made to run on this desktop.
    std::vector<std::string> here(std::vector<std::string> command) const;
    /// Runs xdotool, and returns whether it succeeded.
    bool xdotool(std::vector<std::string> arguments) const;
    /// What is on the screen now, from the top row down.
    std::vector<colour> pixels() const;
    /// The X display, such as ":1".
    const std::string& display_name() const { return display; }

private:
    scratch_folder folder;
    std::optional<child_process> server;
    std::optional<child_process> window_manager;
    std::string display;
};

} // namespace fobby
