/*
 * Reads the saves' stored names, falls back on the slot number, and then marks repeats.
 */
#include "menus/save_names.h"

#include "host/utf8.h"

#include <algorithm>

namespace fobby {

std::string stored_save_name(save_io& saves, int slot) {
    if (!saves.exists(slot)) return {};
    const std::string name = saves.open_savefile(slot).text("Settings", "Name");
    return character_count(name) > longest_save_name ? "HACKERMAN" : name;
}

save_name_list display_names(save_io& saves) {
    save_name_list names;
    for (int slot = 1; slot <= save_slot_count; ++slot) {
        names[slot] = stored_save_name(saves, slot);
        if (names[slot].empty()) names[slot] = std::to_string(slot);
    }
    // Working downwards leaves the earlier names unaltered while they are counted: A, A, A becomes
    // A, A 2, A 3. Entry 0 stays empty and matches none.
    for (int slot = save_slot_count; slot > 1; --slot) {
        const auto repeats = std::count(names.begin(), names.begin() + slot, names[slot]);
        if (repeats > 0) names[slot] += " " + std::to_string(repeats + 1);
    }
    return names;
}

} // namespace fobby
