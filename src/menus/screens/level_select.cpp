/*
 * Builds the level tiles of one world, which it works out from the current room. Regular tiles
 * open by the number of levels completed, while bonus tiles ask the progress for their state and
 * the savefile whether they were played. Tiles are added without a position and arranged once all
 * exist. Their badges are drawn later from the live progress, through a callback that each tile
 * holds.
 */
#include "core/room_change.h"
#include "core/strings.h"
#include "menus/bonus_marks.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/menu_text.h"
#include "menus/screens/screens.h"
#include "worlds/level_catalogue.h"

namespace fobby {
namespace {

constexpr grid tiles{.top = 196, .columns = 2, .cell = {440, 80}, .gap = 16};
constexpr double hint_top = 112;
constexpr double hint_width = 800;
// The two columns of badges reach from 76 to 6 units left of the tile's right edge; `badges_width`
// must cover the same 76.
constexpr std::array<vec2, 4> badge_corners{{{-76, 6}, {-38, 6}, {-76, 42}, {-38, 42}}}; // from a tile's top right
constexpr vec2 badge_size{32, 32};
constexpr double badges_width = 76;
constexpr double locked_badge_alpha = 0.5;

/// By world, then by mode.
constexpr std::array<std::array<phrase, 2>, 5> titles{{
    {str_level_select_summer, str_level_select_summer_mp},
    {str_level_select_winter, str_level_select_winter_mp},
    {str_level_select_summer_night, str_level_select_summer_night_mp},
    {str_level_select_winter_night, str_level_select_winter_night_mp},
    {str_level_select_bonus, str_level_select_bonus_mp},
}};

/// What is still to be won shows as a silhouette.
void draw_badges(game& game, const button& tile, int level) {
    const auto draw = [&](int place, picture badge, bool achieved) {
        // A locked tile's silhouettes are fainter. An achieved badge does not use this style,
        // whatever the tile's state.
        const picture_style silhouette{.tint = black, .alpha = tile.is_locked() ? locked_badge_alpha : 1};
        const rectangle box = rectangle::at(vec2(tile.box.x2, tile.box.y1) + badge_corners.at(place), badge_size);
        game.canvas.draw_picture(badge, to_screen(game.display_metrics, box), achieved ? picture_style{} : silhouette);
    };
    const progress& made = game.progress;
    const model_id model = level_catalogue(level).model;
    draw(0, picture::badge_finished, made.completed_levels.at(level));
    // A level without a hidden model leaves this place empty, and the other badges keep their
    // corners.
    if (model != model_id::none) draw(1, picture::badge_hidden_model, made.has_model(model));
    draw(2, picture::badge_least_jumps, made.least_jump_trophy.at(level));
    draw(3, picture::badge_time, made.time_trial.at(level));
}

button& add_level_tile(game& game, int level, bool is_open) {
    return add_button(game, {.text = game.texts(str_level_name.at(level), level + 1),
                             .image = level_picture(level),
                             .marks_width = badges_width,
                             .disabled = !is_open,
                             .action = go_to(game, level_room(level)),
                             .draw_marks = [&game, level](const button& tile) { draw_badges(game, tile, level); }});
}

void add_regular_tiles(game& game, int world) {
    // World 3 starts at index 2 * levels_per_world, and the loop ends at the first level that
    // belongs to another world.
    for (int level = (world - 1) * levels_per_world; world_number(level) == world; ++level) {
        // With 5 levels completed, indices 0 to 5 are open: the finished ones and the next to
        // play.
        add_level_tile(game, level, game.progress.completed_levels_total >= level);
    }
}

outcome try_bonus_level(game& game, int bonus) {
    // Marked before the room changes, so the present is gone when this screen is next built.
    mark_bonus_played(game.save_io, game.party, bonus);
    change_room(game, level_room(regular_level_count + bonus));
    return outcome::opened;
}

void add_bonus_tiles(game& game) {
    const savefile save = game.save_io.open_savefile(game.party.user);
    for (int bonus = 0; bonus < levels_per_world; ++bonus) {
        button& tile = add_level_tile(game, regular_level_count + bonus, bonus_is_open(game.progress, bonus));
        tile.show_present = !tile.disabled && !bonus_was_played(save, game.party.mode(), bonus);
        // Only a bonus level not yet played gets the action that marks it; the others keep the
        // plain one from `add_level_tile`.
        if (tile.show_present) tile.action = [&game, bonus] { return try_bonus_level(game, bonus); };
    }
    // There is no value when no count is to be shown, and then the note is left out.
    if (const std::optional<int> missing = challenges_to_next_bonus(game.progress)) {
        add_note(game, game.texts(str_to_unlock_bonus_levels, *missing), hint_top).text_width = hint_width;
    }
}

} // namespace

void build_level_select(game& game) {
    // This relies on the room list: the world rooms must directly follow `world_select`, in the
    // order of the rows in `titles`. The room just after it gives world 1 and thus row 0.
    const int world = static_cast<int>(game.current_room) - static_cast<int>(room_id::world_select);
    game.level_look.set(look_of_world(world));
    game.make<menu>(game.texts(titles.at(world - 1).at(game.party.mode() - 1)), picture::level_select);
    if (game.current_room == room_id::level_select_bonus) {
        add_bonus_tiles(game);
    } else {
        add_regular_tiles(game, world);
    }
    // Has to come after the tiles are added, since it is what gives them their places.
    arrange_in_two_columns(game, tiles);
    add_back_below_columns(game, go_back_to(game, room_id::world_select));
}

} // namespace fobby
