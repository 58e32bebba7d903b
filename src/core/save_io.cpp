/*
 * Reads and writes save slots as Base64 over INI text, guarding what a file held before. Opening
 * decodes a file into a savefile, changes are made in memory, and closing encodes it and writes
 * only after may_overwrite has looked at the file on disk again. The outcome passes through noted,
 * which remembers a first failure until take_first_failure reports it.
 */
#include "core/save_io.h"

#include "core/base64.h"
#include "core/texts.h"

#include <algorithm>

namespace fobby {
namespace {

constexpr std::string_view str_save_file_name = "Fobby_Glade_Save_%%";
constexpr std::string_view str_temp_file_name = "Fobby_Glade_Temp";
constexpr long most_lines = 1'000'000;

ini_document decode(std::string_view bytes) {
    const long lines = std::ranges::count(bytes, '\n') + (bytes.ends_with('\n') ? 0 : 1);
    // Too many lines give an empty document, which is_damaged then reports as damage because there
    // were bytes.
    return lines > most_lines ? ini_document() : ini_document(base64_decode(bytes));
}

bool is_damaged(std::string_view bytes) {
    const ini_document document = decode(bytes);
    // An empty file is not damaged: open_savefile creates one for a missing slot.
    return document.lost_lines() || (document.is_empty() && !bytes.empty());
}

} // namespace

std::string save_file_name(int slot) {
    return slot == temp_slot ? std::string(str_temp_file_name) : fill_text(str_save_file_name, {slot});
}

savefile save_io::open_savefile(int slot) {
    const std::string name = save_file_name(slot);
    const file_content content = files.read(name, most_bytes);
    if (content.status == read_status::missing) noted(files.write(name, ""));
    return {decode(content.bytes), slot, content.status == read_status::unreadable};
}

bool save_io::close_savefile(const savefile& save) {
    const std::string name = save_file_name(save.slot);
    const std::string line = base64_encode(save.to_text());
    // The order matters: may_overwrite can rename the old file, so the checks that need no disk
    // access come first.
    return noted(!save.unreadable && line.size() <= most_bytes && may_overwrite(name) && files.write(name, line));
}

bool save_io::savefile_write_number(int slot, std::string_view section, std::string_view name, double value) {
    savefile save = open_savefile(slot);
    save.write_number(section, name, value);
    return close_savefile(save);
}

bool save_io::take_first_failure() {
    if (failure != failures::untold) return false;
    failure = failures::told;
    return true;
}

/// Puts aside what a write would otherwise destroy unread.
bool save_io::may_overwrite(const std::string& name) {
    const file_content old = files.read(name, most_bytes);
    switch (old.status) {
    case read_status::missing: return true;
    case read_status::unreadable: return false;
    case read_status::too_large: return files.rename(name, name + ".damaged");
    // A damaged file may be overwritten only once its copy has been written.
    case read_status::ok: return !is_damaged(old.bytes) || files.write(name + ".damaged", old.bytes);
    }
    return false;
}

bool save_io::noted(bool written) {
    if (!written && failure == failures::none) failure = failures::untold;
    return written;
}

} // namespace fobby
