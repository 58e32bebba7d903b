#include "app/application.h"
#include "host/sdl/sdl_host.h"

#include <cstdlib>

namespace fobby {
namespace {

/// Returns why the game could not go on, or nothing when the player quit. The window is gone by then.
std::string play() {
    const std::optional<asset_folder> assets = asset_folder::find();
    if (!assets) return "The game's assets are missing: they belong in assets beside it, or in ../share/fobby-glade.";
    const opened<host> machine = open_sdl_host(*assets);
    if (!machine) return machine.failure;

    application app(*machine);
    while (machine->is_running()) {
        machine->begin_frame();
        app.step();
        app.draw();
    }
    return machine->failure();
}

} // namespace
} // namespace fobby

int main() {
    const std::string failure = fobby::play();
    if (failure.empty()) return EXIT_SUCCESS;
    fobby::tell_failure(failure);
    return EXIT_FAILURE;
}
