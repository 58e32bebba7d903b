/*
 * Builds the opening menu under the title picture, with rows for start, about, language and, where
 * the device allows it, quit. The current user is cleared first, since a save is picked on the
 * screen after this one. On a television without touch, a hint about the remote is added at the
 * bottom.
 */
#include "core/capabilities.h"
#include "core/room_change.h"
#include "core/settings.h"
#include "core/strings.h"
#include "menus/menu.h"
#include "menus/menu_image.h"
#include "menus/menu_panel.h"
#include "menus/menu_text.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr vec2 title_centre{layout::centre.x, 186};
constexpr vec2 title_size{720, 300};
constexpr grid column{.top = 356, .cell = layout::row_size};
constexpr double hint_top = 716;
constexpr vec2 hint_padding{20, 4};

outcome switch_language(game& game) {
    choose_language(game, !game.texts.spanish());
    // The captions were looked up when the room was built, so the room is entered again to make
    // them in the new language.
    change_room(game, room_id::title_screen);
    return outcome::reloaded;
}

outcome quit(game& game) {
    game.quit_game();
    return outcome::stayed;
}

button& add_row(game& game, const phrase& caption, picture image, button_action action) {
    button& row = add_entry(game, caption, image, std::move(action));
    // Button indexes count from 1 and the grid from 0, so rows stack in the order in which they
    // are made. Quit comes last and leaves no gap when it is left out.
    row.box = column[row.index - 1];
    row.center_text = true;
    return row;
}

void add_remote_hint(game& game) {
    // The note is made before its panel because the panel takes its width and height from the
    // finished text.
    const vec2 size = add_note(game, game.texts(str_tv_remote_warning), hint_top).size();
    game.make<menu_panel>(rectangle::at({layout::centre.x - size.x / 2, hint_top}, size), hint_padding);
}

} // namespace

void build_title_screen(game& game) {
    game.party.user = 0;
    game.make<menu>();
    game.make<menu_image>(picture::title, rectangle::around(title_centre, title_size));

    add_row(game, str_start, picture::start, go_to(game, room_id::profile_select));
    add_row(game, str_about, picture::about, go_to(game, room_id::about));
    add_row(game, str_language, picture::language, [&game] { return switch_language(game); });
    if (device_can_quit_game(game.host)) {
        add_row(game, str_quit, picture::quit, [&game] { return quit(game); }).pressed_by = shortcut::quit;
    }
    if (device_is_television(game.host) && !game.input_state.has_touch) add_remote_hint(game);
}

} // namespace fobby
