/*
 * Builds an on-screen keyboard for naming a save and writes the name when the player finishes. The
 * keys feed one text field, and the finish button reads that field's text. Two values in
 * game.menu_flow steer the screen: user_new is the slot to write, and from_settings tells whether
 * a rename or a new save brought the player here, which decides where Back and Finish lead. Focus
 * moves by fixed indexes, so the buttons must be made in the order that key_index and rows assume.
 */
#include "core/room_change.h"
#include "core/settings.h"
#include "core/strings.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/menu_text.h"
#include "menus/menu_text_edit.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr double info_top = 118;
constexpr vec2 field_top{layout::centre.x, 174};
constexpr double keys_top = 224;
constexpr vec2 key_size{80, 76};
constexpr double key_text_size = 1.5;

struct key_row {
    int first; // index in the focus order
    int count;
};

// Each row starts where the one before it ends: 1 + 10 = 11, 11 + 10 = 21, 21 + 9 = 30. The last
// ends at 37, just before delete_key, so a key added to or taken from characters shifts these
// numbers and those in key_index.
constexpr std::array<key_row, 4> rows{{{1, 10}, {11, 10}, {21, 9}, {30, 8}}};
// clang-format off
constexpr std::array characters{
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P",
    "A", "S", "D", "F", "G", "H", "J", "K", "L",
    "Z", "X", "C", "V", "B", "N", "M", "Ñ",
};
// clang-format on

enum key_index { key_1 = 1, key_6 = 6, key_z = 30, key_c = 32, delete_key = 38, space_key, back_key, finish_key };

constexpr int last_row = rows.size() - 1;
// This is 32 - 30 = 2, so the delete key lies under Z and X, and the space key under the other six
// keys of the last row.
constexpr int delete_width = key_c - key_z; // in keys

rectangle key_box(int row, int column) {
    const double top = keys_top + row * (key_size.y + layout::gap);
    return grid{.top = top, .columns = rows.at(row).count, .cell = key_size}[column];
}

/// Under these keys of the last row.
rectangle wide_key_box(int first_column, int last_column) {
    // Both side edges come from keys of the last row, so the wide keys stay in line with the
    // letters above them if the key size changes.
    rectangle box = key_box(last_row, first_column);
    box.x2 = key_box(last_row, last_column).x2;
    return box.moved({0, key_size.y + layout::gap});
}

// Left and right wrap round within the row: from "1", at column 0, left gives (0 + 9) % 10 = 9,
// the "0" key. Up and down keep the column, and the outer rows lead to the wide keys or to the two
// buttons at the bottom.
neighbours key_neighbours(int row, int column) {
    const auto index_at = [](int in_row, int place) {
        // A shorter row has no key at the far columns, so its last one is used: down from "P",
        // column 9, goes to min(9, 8) = 8, which is "L".
        return rows.at(in_row).first + std::min(place, rows.at(in_row).count - 1);
    };
    const int count = rows.at(row).count;
    // Used for the top row alone, where up from "1" to "5" reaches Back and up from "6" to "0"
    // reaches Finish. The links set in add_ways_out lead down again to "1" and "6".
    const int above_all = column < count / 2 ? back_key : finish_key;
    const int below_all = column < delete_width ? delete_key : space_key;
    return {.left = index_at(row, (column + count - 1) % count),
            .right = index_at(row, (column + 1) % count),
            .up = row == 0 ? above_all : index_at(row - 1, column),
            .down = row == last_row ? below_all : index_at(row + 1, column)};
}

// The action keeps a reference to the field and the bare pointer to the character, so both must
// outlive the button. The callers pass string literals, which last for the whole run.
button_action typing(menu_text_edit& field, const char* character) {
    return [&field, character] {
        field.key_pressed(character, false);
        return outcome::stayed;
    };
}

void add_character_keys(game& game, menu_text_edit& field) {
    for (int row = 0; row <= last_row; ++row) {
        for (int column = 0; column < rows[row].count; ++column) {
            // Focus indexes count from 1 and the array from 0. Row 1, column 0 gives 11 + 0 - 1 =
            // 10, which is "Q".
            const char* character = characters.at(rows[row].first + column - 1);
            add_button(game, {.text = character,
                              .box = key_box(row, column),
                              .go = key_neighbours(row, column),
                              .center_text = true,
                              .text_size = key_text_size,
                              .action = typing(field, character)});
        }
    }
}

void add_wide_keys(game& game, menu_text_edit& field) {
    add_button(game, {.text = game.texts(str_delete),
                      .box = wide_key_box(0, delete_width - 1),
                      .go = {space_key, space_key, key_z, back_key},
                      .center_text = true,
                      .action = typing(field, "")});
    add_button(game, {.text = game.texts(str_space),
                      .box = wide_key_box(delete_width, rows.back().count - 1),
                      .go = {delete_key, delete_key, key_c, finish_key},
                      .center_text = true,
                      .action = typing(field, " ")});
}

/// A new save that cannot be written leaves its slot empty.
bool write_name(save_io& saves, int slot, const std::string& name) {
    // This has to be asked before the save is opened and written, as afterwards a new slot could
    // no longer be told from an old one. The answer keeps a failed rename from removing a save
    // that was there before.
    const bool is_new = !saves.exists(slot);
    savefile save = saves.open_savefile(slot);
    save.write_number("Main", marker_key, 1);
    save.write_text("Settings", "Name", trim_spaces(name));
    const bool written = saves.close_savefile(save);
    if (!written && is_new) saves.remove(slot);
    return written;
}

outcome finish(game& game, const std::string& name) {
    const menu_flow& flow = game.menu_flow;
    // On failure the player stays on this screen with the typed name, and neither the current user
    // nor the settings have changed.
    if (!write_name(game.save_io, flow.user_new, name)) {
        tell_save_failed(game);
        return outcome::stayed;
    }
    game.party.user = flow.user_new; // first, so that loading its settings records it as the last used
    load_settings(game, flow.user_new);
    change_room(game, flow.from_settings ? room_id::settings_game : room_id::main_menu);
    // The main menu takes this screen's place on the road, so Back from there returns to the save's tile.
    return flow.from_settings ? outcome::went_back : outcome::stayed;
}

void add_ways_out(game& game, const menu_text_edit& field) {
    constexpr grid bottom{.top = layout::bottom_row, .columns = 2, .cell = {344, 80}};
    const room_id came_from = game.menu_flow.from_settings ? room_id::settings_game : room_id::profile_select;
    button& back = add_back_button(game, go_back_to(game, came_from));
    back.box = bottom[0];
    // With two buttons in the row, left and right both lead to the other one.
    back.go = {finish_key, finish_key, delete_key, key_1};
    add_button(game, {.text = game.texts(str_finish),
                      .image = picture::save_file,
                      .box = bottom[1],
                      .go = {back_key, back_key, space_key, key_6},
                      .action = [&game, &field] { return finish(game, field.text); }});
}

} // namespace

void build_name_save_file(game& game) {
    game.party.two_player = false;
    game.level_look.set(look::summer_day);
    game.make<menu>(game.texts(str_name_save_file), picture::rename_save);
    add_note(game, game.texts(str_name_save_file_info), info_top);

    auto& field = game.make<menu_text_edit>(field_top, stored_save_name(game.save_io, game.menu_flow.user_new));
    // The call order sets the focus indexes: 37 characters take 1 to 37, delete and space 38 and
    // 39, Back and Finish 40 and 41. Another button made in between would send the hand-written
    // links to the wrong keys.
    add_character_keys(game, field);
    add_wide_keys(game, field);
    add_ways_out(game, field);
}

} // namespace fobby
