/*
 * Shows one tile for each save slot and turns a press into the current user. A slot with a save
 * gets its name, completion and latest level, and choosing it loads its settings and opens the
 * main menu. An empty slot leads to the naming screen, which learns the slot through
 * game.menu_flow. The current user is reset to 0 on entry, so no save counts as chosen while the
 * tiles are shown.
 */
#include "core/capabilities.h"
#include "core/progress.h"
#include "core/room_change.h"
#include "core/settings.h"
#include "core/strings.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/menu_text.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr grid tiles{.top = 220, .columns = 2, .cell = {440, 112}};
constexpr double help_top = 490;
constexpr double help_width = 720;

picture get_recent_level_icon(const ini_document& save) {
    constexpr auto first = static_cast<int>(room_id::level_1_1);
    // A save with no RecentLevel falls back to the first level's room, which gives 0 and so the
    // first picture. A room outside the levels, such as the one just before level_1_1 at -1, gets
    // no picture.
    const double level = save.number("Main", "RecentLevel", first) - first;
    return level >= 0 && level < level_count ? level_picture(static_cast<int>(level)) : picture::none;
}

std::string completion_line(const game& game, const ini_document& save) {
    const auto percent = [&](int mode) { return complation(save, mode).percent_text(game.texts); };
    return device_has_mp(game.host) ? game.texts(str_completion_both, percent(1), percent(2))
                                    : game.texts(str_completion_single, percent(1));
}

outcome choose_save(game& game, int slot) {
    game.party.user = slot;
    load_settings(game, slot);
    change_room(game, room_id::main_menu);
    return outcome::opened;
}

outcome start_new_save(game& game, int slot) {
    game.menu_flow.user_new = slot;
    // A rename leaves this flag true, and the naming screen would then lead back to the game
    // settings instead of here.
    game.menu_flow.from_settings = false;
    change_room(game, room_id::name_save_file);
    return outcome::opened;
}

button_description save_tile(game& game, int slot, const std::string& display_name) {
    const savefile save = game.save_io.open_savefile(slot);
    // The stored name just decides whether there is one; the text shown comes from the menu's own
    // list, and an unnamed save is captioned with its slot number.
    return {.text = stored_save_name(game.save_io, slot).empty() ? game.texts(str_save_file, slot) : display_name,
            .text_2 = completion_line(game, save),
            .image = get_recent_level_icon(save),
            .action = [&game, slot] { return choose_save(game, slot); }};
}

button_description empty_tile(game& game, int slot) {
    return {.text = game.texts(str_empty_save_file), .image = picture::new_save, .action = [&game, slot] {
                return start_new_save(game, slot);
            }};
}

} // namespace

void build_profile_select(game& game) {
    game.party.user = 0;
    const save_name_list& names = game.make<menu>(game.texts(str_save_select), picture::save_file).save_names;
    for (int slot = 1; slot <= save_slot_count; ++slot) {
        add_button(game, game.save_io.exists(slot) ? save_tile(game, slot, names[slot]) : empty_tile(game, slot));
    }
    // Back is made after this call, so it cannot be placed as one of the tiles.
    arrange_in_two_columns(game, tiles);
    add_back_below_columns(game, go_back_to(game, room_id::title_screen));
    add_note(game, game.texts(str_save_file_help), help_top).text_width = help_width;
}

} // namespace fobby
