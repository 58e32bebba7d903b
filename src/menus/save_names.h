#pragma once

#include "core/save_io.h"

#include <array>

namespace fobby {

inline constexpr int longest_save_name = 12; // in characters

/// Empty for an unnamed save or an empty slot. Creates no file.
std::string stored_save_name(save_io& saves, int slot);

/// What menus call each slot, by its number: the save's name or else that number, with a count after a repeat.
using save_name_list = std::array<std::string, save_slot_count + 1>;

save_name_list display_names(save_io& saves);

} // namespace fobby
