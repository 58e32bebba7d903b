/*
 * Builds the menu that leads to the level select room of each world and of the bonus levels. A
 * world opens by the total of completed levels, and its picture is taken from a level. Leaving
 * goes back to the multiplayer setup or to the main menu, depending on the party.
 */
#include "core/room_change.h"
#include "core/strings.h"
#include "menus/bonus_marks.h"
#include "menus/layout.h"
#include "menus/level_roads.h"
#include "menus/menu.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

struct season {
    phrase name;
    room_id pictured_by;
};

constexpr std::array<season, 4> seasons{{
    {str_summer, room_id::level_1_5},
    {str_winter, room_id::level_2_3},
    {str_summer_night, room_id::level_3_4},
    {str_winter_night, room_id::level_4_4},
}};

outcome leave(game& game) {
    const party& players = game.party;
    // A reference, so that the pop below changes the game's own record.
    std::vector<int>& stack = game.menu_memory.last_button_index;
    // The way here led through the keyboard-only screen, which the way back leaves out.
    if (players.shares_keyboard() && !stack.empty()) stack.pop_back();
    change_room(game, players.two_player ? room_id::mp_setup : room_id::main_menu);
    return outcome::went_back;
}

void add_worlds(game& game) {
    int world = 1;
    for (const auto& [name, pictured_by] : seasons) {
        const picture view = level_picture(level_index_of(pictured_by));
        // World 1 needs 0 completed levels and world 3 needs 2 * levels_per_world. A locked world
        // is still listed, only disabled.
        add_entry(game, name, view, go_to(game, level_select_of(world))).disabled =
            game.progress.completed_levels_total < (world - 1) * levels_per_world;
        ++world;
    }
    add_entry(game, str_bonus_levels, picture::bonus_world, go_to(game, room_id::level_select_bonus)).show_present =
        bonus_level_waits(game.save_io.open_savefile(game.party.user), game.party.mode());
}

} // namespace

void build_world_select(game& game) {
    const phrase& title = game.party.two_player ? str_level_select_multiplayer : str_level_select;
    game.make<menu>(game.texts(title), picture::level_select);
    add_worlds(game);
    // Comes before the back button is added, so that the column is laid out from the worlds and
    // the bonus entry alone.
    arrange_in_one_column(game);
    add_back_button(game, [&game] { return leave(game); });
}

} // namespace fobby
