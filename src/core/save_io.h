#pragma once

#include "core/ini_document.h"
#include "host/file_store.h"

namespace fobby {

/// Slot 0 is the temp file, which holds the language and the last used save (and the window mode while no save is
/// chosen); 1 to 4 are the players' saves.
inline constexpr int temp_slot = 0;
inline constexpr int save_slot_count = 4;

/// In section "Main" of every save of this game.
inline constexpr std::string_view marker_key = "com.tolvarik.FobbyGlade";

std::string save_file_name(int slot);

/// A slot's content, as read when it was opened. Changes reach the file only through `close_savefile`.
struct savefile : ini_document {
    int slot = temp_slot;
    bool unreadable = false; // it stands in for a file that may be whole, so it is never written
};

/// The five files, each one line of Base64 over INI text. No write ever costs bytes that could not be understood.
class save_io {
public:
    static constexpr std::size_t most_bytes = 2 << 20;

    explicit save_io(file_store& files) : files(files) {}

    bool exists(int slot) const { return files.exists(save_file_name(slot)); }

    /// A missing file is created; it reads as empty, as does one that is damaged or unreadable.
    savefile open_savefile(int slot);
    /// Writes it back. A save that was only read needs no closing.
    bool close_savefile(const savefile& save);

    /// Opens a slot, writes one key and closes it.
    bool savefile_write_number(int slot, std::string_view section, std::string_view name, double value);
    /// A file that stays counts as a failed write.
    bool remove(int slot) { return noted(!exists(slot) || files.remove(save_file_name(slot))); }

    /// True once in a run: after the first write that failed, so that the player can be told.
    bool take_first_failure();

private:
    enum class failures { none, untold, told };

    bool may_overwrite(const std::string& name);
    bool noted(bool written);

    file_store& files;
    failures failure = failures::none;
};

} // namespace fobby
