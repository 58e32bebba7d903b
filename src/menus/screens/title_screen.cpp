#include "core/capabilities.h"
#include "core/room_change.h"
#include "core/settings.h"
#include "core/strings.h"
#include "menus/menu.h"
#include "menus/menu_image.h"
#include "menus/menu_text.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr vec2 title_centre{layout::centre.x, 186};
constexpr vec2 title_size{720, 300};
constexpr grid column{.top = 356, .cell = {440, 80}};
constexpr vec2 hint_foot{layout::centre.x, 752};

outcome switch_language(game& game) {
    choose_language(game, !game.texts.spanish());
    change_room(game, room_id::title_screen);
    return outcome::reloaded;
}

outcome quit(game& game) {
    game.quit_game();
    return outcome::stayed;
}

button& add_row(game& game, const phrase& caption, picture image, button_action action) {
    return add_button(game, {.text = game.texts(caption),
                             .image = image,
                             .box = column[game.room.count<button>()],
                             .center_text = true,
                             .action = std::move(action)});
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
    if (device_is_television(game.host) && !game.input_state.has_touch) {
        add_text(game, {.text = game.texts(str_tv_remote_warning),
                        .at = hint_foot,
                        .text_width = layout::widest_text,
                        .across = halign::centre,
                        .anchor_bottom = true});
    }
}

} // namespace fobby
