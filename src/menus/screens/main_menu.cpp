/*
 * Builds the menu of the selected save, reading single-player progress from its savefile. The
 * entries are added first and then arranged in two columns, so the order of the calls decides
 * where each one stands. Deleting the save goes through a dialog and leads back to the choice of
 * profile.
 */
#include "core/capabilities.h"
#include "core/progress.h"
#include "core/room_change.h"
#include "core/strings.h"
#include "menus/bonus_marks.h"
#include "menus/dialog.h"
#include "menus/layout.h"
#include "menus/level_roads.h"
#include "menus/menu.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr grid columns{.top = 212, .columns = 2, .middle = 508};
constexpr int continue_index = 1;
constexpr int single_player = 1;

button_description continue_button(game& game, const ini_document& save) {
    // The count doubles as the index of the next level, since levels count from 0: after 3
    // finished levels, index 3 is the fourth. Once all regular levels are finished there is no
    // next one, and the button is disabled.
    const int levels_finished = read_progress(save, single_player).completed_levels_total;
    return {.text = game.texts(levels_finished == 0 ? str_start_level_one : str_continue),
            .image = picture::start,
            .disabled = levels_finished >= regular_level_count,
            .action = [&game, levels_finished] { return continue_at(game, levels_finished, continue_index); }};
}

outcome delete_save(game& game) {
    game.save_io.remove(game.party.user);
    // Slots count from 1, so 0 says that no save was last used; the deleted one must not stay
    // named here.
    game.save_io.savefile_write_number(temp_slot, "Main", "Last_Used_Save", 0);
    change_room(game, room_id::profile_select);
    return outcome::went_back;
}

outcome ask_to_delete(game& game) {
    const dialog_answer confirm{game.texts(str_delete_short), [&game] { return delete_save(game); }};
    open_dialog(game, {.title = game.texts(str_delete),
                       .text = game.texts(str_delete_message),
                       .image = picture::delete_save,
                       .answers = {confirm, cancel_answer(game)}});
    return outcome::stayed;
}

} // namespace

void build_main_menu(game& game) {
    // The multiplayer screens set this to true, so it is put back on returning here.
    game.party.two_player = false;
    game.level_look.set(look::summer_day);
    game.make<menu>(game.texts(str_main_menu), picture::main_menu);

    const savefile save = game.save_io.open_savefile(game.party.user);
    // Added before the other entries, in keeping with `continue_index` being 1.
    add_button(game, continue_button(game, save));
    add_entry(game, str_level_select, picture::level_select, go_to(game, room_id::world_select)).show_present =
        bonus_level_waits(save, single_player);
    // Leaving this entry out makes no hole in the grid, because places are given out afterwards.
    if (device_has_mp(game.host)) {
        add_entry(game, str_multiplayer, picture::multiplayer, go_to(game, room_id::mp_setup));
    }
    add_entry(game, str_model_viewer, picture::model_viewer, go_to(game, room_id::model_select));
    add_entry(game, str_stats, picture::stats, go_to(game, room_id::stats));
    add_entry(game, str_settings, picture::settings, go_to(game, room_id::settings));
    add_entry(game, str_delete, picture::delete_save, [&game] { return ask_to_delete(game); });

    arrange_in_two_columns(game, columns);
    button& back = add_back_below_columns(game, go_back_to(game, room_id::profile_select));
    // Replaces the box that Back was just given, fixing it to the bottom row around the columns'
    // own middle, 508.
    back.box = grid{.top = layout::bottom_row, .middle = columns.middle}[0];
}

} // namespace fobby
