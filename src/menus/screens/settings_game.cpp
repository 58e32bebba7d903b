/*
 * Builds the screen for managing the current save: export and import where the device has SAF,
 * renaming, and on desktop platforms a note with the path of the save file.
 */
#include "core/capabilities.h"
#include "core/room_change.h"
#include "core/strings.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/menu_text.h"
#include "menus/save_transfer.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr double location_top = 448;
constexpr double location_width = 800;

outcome rename_save(game& game) {
    // Renaming borrows the screen that names new saves. Pointing user_new at the current save
    // makes it overwrite that name, and from_settings brings the player back here afterwards.
    game.menu_flow.user_new = game.party.user;
    game.menu_flow.from_settings = true;
    change_room(game, room_id::name_save_file);
    return outcome::opened;
}

bool player_can_browse_saves(const host& machine) {
    using enum platform_code;
    return is_platform(machine, {windows, macos, linux_desktop, windows_8, universal_windows});
}

} // namespace

void build_settings_game(game& game) {
    game.make<menu>(game.texts(str_game_settings), picture::game_settings);
    if (device_has_SAF(game.host)) {
        // Both actions hold a reference to this one object, so it has to stay in the room as long
        // as the buttons do.
        auto& transfer = game.make<save_transfer>();
        add_entry(game, str_export_save, picture::export_save, [&transfer] { return transfer.request_export(); });
        add_entry(game, str_import_save, picture::import_save, [&transfer] { return transfer.request_import(); });
    }
    add_entry(game, str_rename_save, picture::rename_save, [&game] { return rename_save(game); });
    arrange_in_one_column(game);
    add_back_button(game, go_back_to(game, room_id::settings));

    if (player_can_browse_saves(game.host)) {
        const std::string path = game.host.saves().path_of(save_file_name(game.party.user));
        add_note(game, game.texts(str_save_location, path), location_top).text_width = location_width;
    }
}

} // namespace fobby
