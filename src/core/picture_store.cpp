/*
 * Loads pictures on demand, one entry for each picture and frame, and marks an entry as used
 * whenever it is asked for. room_ended clears the marks, and the next sweep frees what has not
 * been marked again since.
 */
#include "core/picture_store.h"

#include <utility>

namespace fobby {

const uploaded_texture* picture_store::get(picture which, int frame) {
    if (which == picture::none) return nullptr;
    const auto [place, is_new] = entries.try_emplace({which, frame});
    entry& found = place->second;
    if (is_new) {
        const std::string asset = picture_path(which, frame);
        const bool ground = which == picture::grass || which == picture::snow;
        found.loaded = machine.renderer().load_texture(asset, ground ? picture_use::ground : picture_use::flat);
        if (!found.loaded) machine.fail("Cannot load the picture \"" + asset + "\".");
    }
    found.used = true;
    return found.loaded.get();
}

void picture_store::room_ended() {
    for (auto& [which, each] : entries) each.used = false;
    sweep_due = true;
}

bool picture_store::sweep() {
    // Reading the flag also clears it, so further sweeps do nothing until another room ends.
    if (!std::exchange(sweep_due, false)) return false;
    std::erase_if(entries, [](const auto& each) { return !each.second.used; });
    return true;
}

} // namespace fobby
