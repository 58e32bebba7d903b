#pragma once

#include "core/theme.h"
#include "menus/layout.h"

namespace fobby {

/// A picture on a menu screen.
class menu_image final : public game_object {
public:
    menu_image(fobby::game& game, picture image, const rectangle& box) : game_object(game), image(image), box(box) {}

    void draw(const viewport& /*view*/) const override {
        const double s = game.display_metrics.s;
        const rectangle outer = to_screen(game.display_metrics, box);
        if (framed) game.canvas.draw_rounded(outer, theme::mn_btn_roundness * s, theme::mn_btn_border_color);
        game.canvas.draw_picture(image, framed ? outer.grown(-theme::mn_btn_border_size * s) : outer);
    }

    picture image;
    rectangle box;       // on the design canvas
    bool framed = false; // by the border of a button
};

} // namespace fobby
