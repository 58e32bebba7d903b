#pragma once

#include "core/game.h"

namespace fobby {

struct text_description {
    std::string text;
    vec2 at{};               // the middle of the block's top edge, on the design canvas
    double text_width = 700; // of the block: its lines wrap there
    halign across = halign::left;
    bool anchor_bottom = false; // `at` is on its bottom edge instead
    bool bold = false;
};

/// A block of wrapped text on a menu screen.
class menu_text final : public game_object, public text_description {
public:
    menu_text(fobby::game& game, text_description description)
        : game_object(game), text_description(std::move(description)) {}

    /// In design units.
    vec2 size() const { return game.canvas.text_size(text, style()); }

    void draw(const viewport& view) const override;

private:
    text_style style() const;
};

inline menu_text& add_text(game& game, text_description description) {
    return game.make<menu_text>(std::move(description));
}

/// A line or two of help, centred across the screen.
menu_text& add_note(game& game, std::string text, double top);

} // namespace fobby
