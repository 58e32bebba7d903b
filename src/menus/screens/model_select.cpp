/*
 * Builds the grid of hidden models, each tile showing whether its model is missing, newly found or
 * already viewed. Choosing a found one marks it as viewed in the save and hands it to the viewer's
 * room through `menu_flow`. Boxes and neighbours are set by hand here, with buttons numbered from
 * 1.
 */
#include "core/progress.h"
#include "core/room_change.h"
#include "core/strings.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/menu_text.h"
#include "menus/model_catalogue.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr double help_top = 116;
constexpr grid tiles{.top = 180, .columns = 8, .cell = {104, 104}};
// Back must be added after all the tiles to get this number.
constexpr int back_index = model_count + 1;
constexpr std::string_view viewed_section = "ModelsViewed";

picture tile_picture(const game& game, const ini_document& save, model_id model) {
    if (!game.progress.has_model(model)) return picture::not_found;
    return save.flag(viewed_section, model_key(model)) ? model_catalogue(model).icon : picture::present_marker;
}

/// Each row wraps around, and Back lies both above and below the grid.
neighbours tile_neighbours(int index) {
    const int column = (index - 1) % tiles.columns;
    // Adding the column count keeps the remainder from going negative: left of 9 is 9 - 0 + 7 =
    // 16, and right of 16 is 16 - 7 + 0 = 9. It counts on full rows, as a short last row would
    // wrap past its end.
    const auto beside = [&](int step) { return index - column + (column + step + tiles.columns) % tiles.columns; };
    return {.left = beside(-1),
            .right = beside(1),
            .up = index > tiles.columns ? index - tiles.columns : back_index,
            .down = std::min(index + tiles.columns, back_index)};
}

outcome view_model(game& game, model_id model) {
    // A model not yet found can be pressed, but nothing happens.
    if (!game.progress.has_model(model)) return outcome::stayed;
    // Saved before leaving, so the tile shows the model's icon instead of the present on return.
    game.save_io.savefile_write_number(game.party.user, viewed_section, model_key(model), 1);
    game.menu_flow.viewed_model = model;
    change_room(game, room_id::model_viewer);
    return outcome::opened;
}

} // namespace

void build_model_select(game& game) {
    game.party.two_player = false;
    game.level_look.set(look::summer_day);
    game.make<menu>(game.texts(str_model_select), picture::model_viewer);
    add_note(game, game.texts(str_model_info), help_top);

    const savefile save = game.save_io.open_savefile(game.party.user);
    for (int place = 0; place < model_count; ++place) {
        const model_id model = all_models.at(place);
        add_button(game, {.image = tile_picture(game, save, model),
                          .box = tiles[place],
                          .go = tile_neighbours(place + 1),
                          .action = [&game, model] { return view_model(game, model); }});
    }
    add_back_button(game, go_back_to(game, room_id::main_menu));
}

} // namespace fobby
