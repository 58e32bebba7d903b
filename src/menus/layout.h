#pragma once

#include "menus/button.h"

// What the screens share of their layout, in units of the 1024 x 768 design canvas.

namespace fobby {

namespace layout {

inline constexpr vec2 centre{512, 384};
inline constexpr vec2 button_size{348, 80};
inline constexpr vec2 row_size{440, 80}; // of a button in a single column
inline constexpr double gap = 8;
inline constexpr double arrow_gap = 5; // between a value button and its side arrows
inline constexpr double bottom_row = 664;
inline constexpr double widest_text = 944;

} // namespace layout

/// Equal cells, filled row by row and centred across the canvas.
struct grid {
    /// `place` counts from 0.
    rectangle operator[](int place) const;

    double top = 0;
    int columns = 1;
    vec2 cell = layout::button_size;
    double gap = layout::gap;
    double middle = layout::centre.x;
};

/// Puts the buttons made so far into these cells, with their neighbours.
void arrange_in_two_columns(game& game, const grid& cells);

/// Puts the buttons made so far one below the other, midway between the title and the bottom row.
void arrange_in_one_column(game& game, vec2 cell = layout::row_size, double middle = layout::centre.x);

/// With a picture, and with its place left to one of the arrangements above.
button& add_entry(game& game, const phrase& caption, picture image, button_action action);

/// In the middle of the bottom row. Made after the screen's other buttons, it is last in the focus order.
button& add_back_button(game& game, button_action action);
/// The same below two columns: up from it leads to the left one.
button& add_back_below_columns(game& game, button_action action);

rectangle to_screen(const display_metrics& display, const rectangle& on_canvas);

/// Draws at the screen's scale, and smaller where the text would be wider than `most_width` design units.
void draw_fitted_text(game& game, vec2 anchor, std::string_view text, double most_width, text_style style);

} // namespace fobby
