/*
 * Lists the links to the audio, display, controls and game settings, with a last entry that resets
 * the settings after a dialog has asked for consent.
 */
#include "core/settings.h"

#include "core/strings.h"
#include "menus/dialog.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

outcome reset_defaults(game& game) {
    reset_settings(game);
    dismiss_dialog(game);
    return outcome::stayed;
}

// This changes no setting itself. The reset sits in the action of the first answer, which also
// closes the dialog, so backing out through the cancel answer never reaches reset_defaults.
outcome ask_to_reset(game& game) {
    const dialog_answer confirm{game.texts(str_reset), [&game] { return reset_defaults(game); }};
    open_dialog(game, {.title = game.texts(str_default_settings),
                       .image = picture::reset_defaults,
                       .answers = {confirm, cancel_answer(game)}});
    return outcome::stayed;
}

} // namespace

void build_settings(game& game) {
    game.make<menu>(game.texts(str_settings), picture::settings);
    add_entry(game, str_audio, picture::audio, go_to(game, room_id::settings_audio));
    add_entry(game, str_display, picture::display, go_to(game, room_id::settings_display));
    add_entry(game, str_controls, picture::controls, go_to(game, room_id::settings_controls));
    add_entry(game, str_game, picture::game_settings, go_to(game, room_id::settings_game));
    add_entry(game, str_default_settings, picture::reset_defaults, [&game] { return ask_to_reset(game); });
    // The entries are arranged before Back exists, which keeps Back out of the column.
    arrange_in_one_column(game);
    add_back_button(game, go_back_to(game, room_id::main_menu));
}

} // namespace fobby
