#pragma once

#include "core/game.h"

namespace fobby {

enum class hint { none = -1, walk, jump, turn_camera, reset_camera, pause, push_block, catch_leaf };

/// The line of advice that each player is shown. A hint gives way to the next once it has been followed.
class tutorial {
public:
    explicit tutorial(fobby::game& game);

    /// Tells it that a player has done what `lesson` asks; nothing happens unless that hint is showing.
    void followed(hint lesson, int player_index = 0);
    /// A swipe is the last thing that a touch player is taught.
    void swiped();

    void step();
    void draw(const viewport& view) const;

    std::array<hint, 2> tutorial_spot{hint::none, hint::none};

private:
    enum class controls { gamepad, keyboard, touch };

    controls controls_of(int player_index) const;
    std::string text_for(int player_index) const;
    void pulse();
    void draw_gesture(hint lesson) const;

    fobby::game& game;
    double auto_dismiss = 0; // in 1/30 s
    double tut_zoom = 1;
    bool tut_zooming = true;
};

/// `tutorial::followed`, for a caller that may be outside a level.
void hint_followed(game& game, hint lesson, int player_index = 0);

} // namespace fobby
