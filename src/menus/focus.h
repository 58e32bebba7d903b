#pragma once

namespace fobby {

class button;
class game;

/// The highlighted button, if any.
button* focused_button(const game& game);
/// Takes the focus, and any press that a key began, from every button.
void clear_focus(game& game);

/// In key navigation, focuses the button with this index or the first enabled one after it.
void select_first_ui_item(game& game, int index);

/// Moves the focus and presses buttons as the keys and pads say. Runs once a frame.
void dispatch_navigation(game& game);
/// Leaves pointer mode when a key or a pad is used. That first push only shows the focus.
void watch_for_key_navigation(game& game);

} // namespace fobby
