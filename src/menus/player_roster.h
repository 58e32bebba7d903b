#pragma once

#include "core/game.h"

namespace fobby {

/// Tells which device each of the two players has claimed, and what to press to join or to leave.
class player_roster final : public game_object {
public:
    /// `top` is on the design canvas.
    player_roster(fobby::game& game, double top);

    /// What its lines take up of the design canvas.
    const rectangle& page() const { return lines; }

    void draw(const viewport& view) const override;

private:
    /// The picture of a key or of a pad's button.
    struct control {
        picture image;
        int frame;
    };

    void draw_player(int number, int first_line) const;
    void draw_prompt(int line, const phrase& prompt, control to_press) const;
    /// `lift` is in design units above the top of the line.
    void draw_line(int line, std::string_view text, const font& face = fnt_medium, double lift = 0) const;
    vec2 start_of(int line) const;

    rectangle lines;
};

} // namespace fobby
