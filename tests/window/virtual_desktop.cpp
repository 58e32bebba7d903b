/*
 * Brings up an X server that has no monitor, with a window manager inside it, then runs commands
 * there and reads the screen back. start() has to succeed first, since it finds the display name
 * that here() puts in front of a command, and xdotool() goes through here(). The scratch folder is
 * shared: the server keeps its screen file in it, and the window manager its settings, home and
 * ready mark.
 */
#include "window/virtual_desktop.h"

#include "host/sdl/folder_store.h"

#include <fstream>
#include <sstream>

namespace fobby {
namespace {

/// Keys that a desktop of its own would have, to close a window and to switch it in and out of fullscreen.
constexpr std::string_view window_manager_settings = R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
    <keybind key="F11"><action name="ToggleFullscreen"/></keybind>
  </keyboard>
</openbox_config>
)";

} // namespace

bool virtual_desktop::start() {
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-screen", "0", screen,
                                            "-fbdir", folder.path});
    // With -displayfd 1 the server picks a free display and prints its number. A line that ends at
    // the end of the output has no newline yet and is passed over, so half of "12" is not taken
    // for display 1.
    const auto has_told_its_number = [&] {
        std::istringstream told(server->output());
        for (std::string line; std::getline(told, line) && !told.eof();) {
            if (!line.empty() && line.find_first_not_of("0123456789") == line.npos) display = ":" + line;
        }
        // A server that has ended also stops the wait; display is then still empty and start()
        // fails at once.
        return !display.empty() || server->has_ended();
    };
    if (!eventually(has_told_its_number) || display.empty()) return false;

    const std::string ready = folder.path + "/ready";
    const std::string settings = folder.path + "/openbox.xml";
    std::ofstream(settings) << window_manager_settings;
    // Openbox runs the startup command once it is up, so the file "ready" marks the moment when
    // windows can be managed.
    window_manager.emplace(here(
        {"HOME=" + folder.path, "openbox", "--sm-disable", "--config-file", settings, "--startup", "touch " + ready}));
    return eventually([&] { return std::filesystem::exists(ready); });
}

std::vector<std::string> virtual_desktop::here(std::vector<std::string> command) const {
    // Variables go before the program's name, so a caller may lead with its own, as start() does
    // with HOME.
    command.insert(command.begin(), {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11"});
    return command;
}

bool virtual_desktop::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    return child_process(here(arguments)).exit_status() == 0;
}

/// The server keeps its screen in a file, which ends with the pixels: blue, green, red and a spare byte each.
std::vector<colour> virtual_desktop::pixels() const {
    constexpr std::size_t pixel_bytes = 4;
    const std::string file = folder_store(folder.path).read("Xvfb_screen0", SIZE_MAX).bytes;
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(file[at]); };
    std::vector<colour> seen;
    // Counting back from the end, 800 * 450 * 4 = 1440000 bytes, skips a header of whatever
    // length. For a shorter or empty file the unsigned start wraps round past the end, and the
    // result is empty.
    for (std::size_t at = file.size() - pixel_bytes * width * height; at < file.size(); at += pixel_bytes)
        seen.push_back({byte(at + 2), byte(at + 1), byte(at)});
    return seen;
}

} // namespace fobby
