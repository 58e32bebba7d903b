/*
 * Builds the menu page for customising the layout of the touch controls, with entries to save,
 * reset or cancel. Saving and cancelling share one way out, which settles the layout and then goes
 * back to the controls settings. Resetting only changes the layout held in the preferences and
 * stays on the page.
 */
#include "core/draw_depth.h"
#include "core/room_change.h"
#include "core/settings.h"
#include "core/strings.h"
#include "input/in_game_input.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/menu_text.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

// Clear of where the controls stand at first, on the narrowest screen too.
constexpr double help_top = 124;
constexpr double help_width = 600;

// Saving passes store_touch_layout and cancelling passes restore_touch_layout; either one runs
// before the room changes.
outcome leave_after(game& game, void (*settle_layout)(fobby::game&)) {
    settle_layout(game);
    change_room(game, room_id::settings_controls);
    return outcome::went_back;
}

outcome reset_layout(game& game) {
    game.preferences.touch_layout = {};
    return outcome::stayed;
}

/// It presses itself when the touch screen comes or goes, even in the middle of a drag.
void add_cancel_button(game& game) {
    button& cancel =
        add_entry(game, str_cancel, picture::cancel, [&game] { return leave_after(game, restore_touch_layout); });
    cancel.pressed_by = shortcut::back;
    cancel.refresh = [&game, had_touch = game.input_state.has_touch](button& self) {
        // A pause only puts the press off: had_touch keeps its value from when the page was built,
        // so a change that still holds after the pause is acted on then.
        if (game.input_state.has_touch == had_touch || game.pause_state.pause) return;
        self.disabled = false;
        self.press_and_activate();
    };
}

} // namespace

void build_touch_customize(game& game) {
    game.make<menu>(game.texts(str_customize_touch), picture::customize_touch);
    add_entry(game, str_save_changes, picture::save_changes, [&game] { return leave_after(game, store_touch_layout); });
    add_entry(game, str_reset_defaults, picture::reset_defaults, [&game] { return reset_layout(game); });
    add_cancel_button(game);
    arrange_in_one_column(game, layout::button_size);
    // Has to follow the adding of the entries, since it reaches only buttons that already exist.
    for (button& each : game.room.all<button>()) each.depth = draw_depth::over_touch_controls;

    menu_text& help = add_note(game, game.texts(str_customize_touch_tutorial), help_top);
    help.text_width = help_width;
    help.depth = draw_depth::over_touch_controls;
}

} // namespace fobby
