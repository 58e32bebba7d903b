/*
 * Export and import both run in two halves: a request calls Android's picker and starts a timer,
 * and the timer's firing fetches the answer as a string. An import is then decoded, checked for
 * its marker and offered in a dialog. Meanwhile its text waits in `menu_flow.result`, until
 * confirming writes it over the selected save or closing the dialog clears it.
 */
#include "menus/save_transfer.h"

#include "core/base64.h"
#include "core/progress.h"
#include "core/room_change.h"
#include "core/settings.h"
#include "core/strings.h"
#include "host/utf8.h"
#include "menus/dialog.h"
#include "menus/focus.h"
#include "menus/menu.h"

namespace fobby {
namespace {

constexpr int answer_frames = 3;

bool fits_a_file_name(char32_t character) {
    // The controls from U+0080 on take two bytes in UTF-8, which is why whole characters are
    // tested and not single bytes.
    const bool is_control = character < U' ' || (character >= U'\x7f' && character <= U'\x9f');
    return !is_control && character != U'/' && character != U'\\';
}

/// An imported save may be called anything at all.
std::string for_a_file_name(std::string_view name) {
    std::string safe;
    while (!name.empty()) {
        // `take_character` shortens `name`, so the difference in length is the character's size in
        // bytes: going from 5 to 3 copies two bytes.
        const std::string_view from = name;
        const bool fits = fits_a_file_name(take_character(name));
        safe += fits ? from.substr(0, from.size() - name.size()) : "_";
    }
    return safe;
}

std::string percent_done(const game& game, const ini_document& save, int mode) {
    return complation(save, mode).percent_text(game.texts);
}

std::string backup_name(game& game) {
    // The display name is used below, so an unnamed save is exported under its slot number.
    const savefile save = game.save_io.open_savefile(game.party.user);
    return game.texts(str_save_backup_name, for_a_file_name(display_names(game.save_io).at(save.slot)),
                      percent_done(game, save, 1), percent_done(game, save, 2));
}

void tell(game& game, const phrase& title, const phrase& text) {
    display_text_dialog(game, game.texts(title), game.texts(text));
}

outcome write_import(game& game) {
    // The text must be read before the dialog closes, since its `on_close` empties
    // `menu_flow.result`.
    const bool written = game.save_io.close_savefile({ini_document(game.menu_flow.result), game.party.user});
    if (written) {
        // The settings come from the save just written, and entering the same room again builds
        // its screen from that save.
        load_settings(game, game.party.user);
        change_room(game, game.current_room);
    } else {
        dismiss_dialog(game);
        tell_save_failed(game);
    }
    return outcome::stayed;
}

void preview_import(game& game, std::string ini_text) {
    const ini_document save(ini_text);
    // Text without the marker is turned away before anything is stored, so the selected save is
    // left as it was.
    if (!save.flag("Main", marker_key)) return tell(game, str_invalid_file, str_invalid_file_info);

    game.menu_flow.result = std::move(ini_text);
    const dialog_answer confirm{game.texts(str_ok), [&game] { return write_import(game); }};
    open_dialog(game,
                {.title = game.texts(str_import_save),
                 .text = game.texts(str_restore_save_info, percent_done(game, save, 1), percent_done(game, save, 2)),
                 .answers = {confirm, cancel_answer(game)},
                 .on_close = [&game] { game.menu_flow.result.clear(); }});
}

} // namespace

outcome save_transfer::request_export() {
    file_content file = game.host.saves().read(save_file_name(game.party.user), save_io::most_bytes);
    if (file.status != read_status::ok) {
        tell(game, str_file_load_error, str_file_load_error_long); // an empty backup would pass for a good one
        return outcome::stayed;
    }
    std::erase_if(file.bytes, [](char byte) { return byte == '\r' || byte == '\n'; });
    game.host.android().export_file(file.bytes, backup_name(game), game.texts.is_spanish);
    await(export_answered);
    return outcome::stayed;
}

outcome save_transfer::request_import() {
    game.host.android().import_file(save_file_name(game.party.user), game.texts.is_spanish);
    await(import_answered);
    return outcome::stayed;
}

/// The picker is worked by touch even when keys opened it, so the way of navigating is put back afterwards.
void save_transfer::await(timer answer) {
    // Focus and navigation mode must be noted before `clear_focus`, as afterwards there is no
    // focused button to find.
    button* focused = focused_button(game);
    asked_by = focused ? handle<button>(*focused) : handle<button>();
    old_key_nav = game.input_state.key_nav;
    clear_focus(game);
    set_timer(answer, answer_frames);
}

void save_transfer::timer_fired(int timer) {
    // An answer that comes in during a fade or under a dialog waits for them, rather than being lost.
    if (game.pause_state.pause) return set_timer(timer, 1);
    game.input_state.key_nav = old_key_nav;
    clear_focus(game);
    // The handle may be empty, and the highlight returns only if keys were in use when the picker
    // was opened.
    if (asked_by) asked_by->highlighted = old_key_nav;

    const std::string answer = game.host.android().get_imported_string();
    // Tested first because it concerns both requests; the answers further down matter to an import
    // alone. Whatever matches none of these words is taken to be base64.
    if (answer == "noSAF") return tell(game, str_SAF_not_supported, str_SAF_not_supported_info);
    if (timer == export_answered || answer == "empty" || answer == "canceled") return;
    if (answer == "error") return tell(game, str_file_load_error, str_file_load_error_long);
    preview_import(game, base64_decode(answer));
}

} // namespace fobby
