#pragma once

#include "core/draw_depth.h"
#include "menus/layout.h"

namespace fobby {

/// A shade that sets a page of text off from the menu's picture.
class menu_panel final : public game_object {
public:
    /// `content` is what the text takes up of the design canvas.
    menu_panel(fobby::game& game, const rectangle& content, vec2 padding = {28, 16})
        : game_object(game), box(rectangle::around(content.centre(), content.size() + 2.0 * padding)) {
        depth = draw_depth::menu; // a screen makes its menu first, so this is drawn just after it
    }

    void draw(const viewport& /*view*/) const override {
        const display_metrics& display = game.display_metrics;
        game.canvas.draw_rounded(to_screen(display, box), roundness * display.s, {shade, shade_alpha});
    }

private:
    static constexpr double roundness = 16;
    static constexpr colour shade = rgb(0x06201a);
    static constexpr double shade_alpha = 0.55;

    rectangle box;
};

} // namespace fobby
