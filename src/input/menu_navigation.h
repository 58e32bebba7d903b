#pragma once

// What every keyboard and pad means to a menu in this frame. Asking is not free of effects: a pad's push answers only
// the first to ask, and the answer notes whether a pad or a key gave it.

namespace fobby {

class game;

bool navigate_up(game& game);
bool navigate_down(game& game);
bool navigate_left(game& game);
bool navigate_right(game& game);

// For the side arrows of a value button.
bool navigate_left_held(game& game);
bool navigate_right_held(game& game);
bool navigate_left_released(game& game);
bool navigate_right_released(game& game);
/// Nothing has let go of that side yet. Asking this changes nothing.
bool navigate_left_still_held(const game& game);
bool navigate_right_still_held(const game& game);

bool navigate_next(game& game);
bool navigate_prev(game& game);

/// The activate input went down.
bool navigate_press(game& game);
/// The activate input came up.
bool navigate_act(const game& game);
/// Something still holds the activate input down.
bool navigate_press_held(const game& game);

inline bool navigate_skip(const game& game) {
    return navigate_act(game);
}

bool navigate_back(game& game);
/// Run every frame of a level, so that a back or pause control held down in play does not answer the dialog that play
/// opens.
void watch_held_from_play(game& game);
/// Run as a level starts: a back or pause control still down from the screen before counts as held from play.
void hold_over_into_level(game& game);
bool navigate_quit_game(const game& game);
bool navigate_pause(game& game);

/// Whether key navigation should start.
bool navigate_key_mode(game& game);

} // namespace fobby
