#pragma once

#include "menus/layout.h"

namespace fobby {

/// A picture on a menu screen.
class menu_image final : public game_object {
public:
    menu_image(fobby::game& game, picture image, const rectangle& box) : game_object(game), image(image), box(box) {}

    void draw(const viewport& /*view*/) const override {
        game.canvas.draw_picture(image, to_screen(game.display_metrics, box));
    }

    picture image;
    rectangle box; // on the design canvas
};

} // namespace fobby
