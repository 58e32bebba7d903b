/*
 * Places menu buttons in grids, links them for key navigation, and maps design units to the
 * screen. The arrangements take a button's index, counted from 1, as its place, so they must run
 * after the entries are added and before the Back button, which would otherwise be laid out as one
 * more entry.
 */
#include "menus/layout.h"

#include "core/strings.h"

namespace fobby {
namespace {

/// For the button with this index among `count` in two columns, which have a Back button below them.
neighbours two_column_neighbours(int index, int count) {
    const int back = count + 1;
    const int other_column = index % 2 == 1 ? index + 1 : index - 1;
    // An odd count leaves the last entry alone in its row: of five, the fifth has nothing beside
    // it. Its way down is min(7, 6) = 6, the Back button.
    const int beside = other_column <= count ? other_column : neighbours::blocked;
    return {.left = beside, .right = beside, .up = index > 2 ? index - 2 : back, .down = std::min(index + 2, back)};
}

} // namespace

rectangle grid::operator[](int place) const {
    const vec2 pitch = cell + gap;
    // The last column has no gap after it, hence the subtraction. Two cells of 192 span 2 * 200 -
    // 8 = 392, so the first starts at 512 - 196 = 316.
    const vec2 first{middle - (columns * pitch.x - gap) / 2, top};
    return rectangle::at(first + pitch * vec2(place % columns, place / columns), cell);
}

void arrange_in_two_columns(game& game, const grid& cells) {
    for (button& each : game.room.all<button>()) {
        each.box = cells[each.index - 1];
        each.go = two_column_neighbours(each.index, game.room.count<button>());
    }
}

void arrange_in_one_column(game& game, vec2 cell, double middle) {
    // Counts a gap below the last row too, so the rows sit half a gap above the centre.
    const double height = game.room.count<button>() * (cell.y + layout::gap);
    const grid cells{.top = layout::centre.y - height / 2, .cell = cell, .middle = middle};
    for (button& each : game.room.all<button>()) each.box = cells[each.index - 1];
}

button& add_entry(game& game, const phrase& caption, picture image, button_action action) {
    return add_button(game, {.text = game.texts(caption), .image = image, .action = std::move(action)});
}

button& add_back_button(game& game, button_action action) {
    return add_button(game, {.text = game.texts(str_back),
                             .image = picture::back,
                             .box = grid{.top = layout::bottom_row}[0],
                             .pressed_by = shortcut::back,
                             .action = std::move(action)});
}

button& add_back_below_columns(game& game, button_action action) {
    button& back = add_back_button(game, std::move(action));
    // The left column holds the odd indices. After five entries Back is 6 and leads up to 5; after
    // six it is 7 and again leads to 5.
    back.go.up = back.index - (back.index % 2 == 0 ? 1 : 2);
    return back;
}

rectangle to_screen(const display_metrics& display, const rectangle& on_canvas) {
    return rectangle::at(display.from_canvas(on_canvas.corner()), on_canvas.size() * display.s);
}

void draw_fitted_text(game& game, vec2 anchor, std::string_view text, double most_width, text_style style) {
    const double width = game.canvas.text_size(text, style).x;
    // The width is taken as unscaled, so the new scale replaces the old one: 800 units into 630
    // gives 0.7875. The screen's scale comes in only afterwards, since most_width is in design
    // units.
    if (width > 0 && width * style.scale > most_width) style.scale = most_width / width;
    style.scale *= game.display_metrics.s;
    game.canvas.draw_text(anchor, text, style);
}

} // namespace fobby
