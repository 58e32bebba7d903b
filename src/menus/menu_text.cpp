/*
 * Draws wrapped text blocks, turning a position given for the block's middle into the anchor its
 * alignment needs.
 */
#include "menus/menu_text.h"

#include "core/theme.h"
#include "menus/layout.h"

namespace fobby {

void menu_text::draw(const viewport& /*view*/) const {
    // The anchor moves half a width to the aligned side: a left-aligned block 700 wide at x = 640
    // is anchored at 640 - 350 = 290, and a centred one stays at 640.
    const double side = across == halign::left ? -1 : across == halign::right ? 1 : 0;
    const vec2 anchor = game.display_metrics.from_canvas(at + vec2(side * text_width / 2, 0));
    draw_fitted_text(game, anchor, text, text_width, style()); // a file's path may have no space to wrap at
}

text_style menu_text::style() const {
    return {.font = bold ? fnt_medium_bold : fnt_medium,
            .across = across,
            .down = anchor_bottom ? valign::bottom : valign::top,
            .tint = theme::mn_title_color,
            .wrap_width = text_width};
}

menu_text& add_note(game& game, std::string text, double top) {
    return add_text(game, {.text = std::move(text),
                           .at = {layout::centre.x, top},
                           .text_width = layout::widest_text,
                           .across = halign::centre});
}

} // namespace fobby
