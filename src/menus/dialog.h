#pragma once

#include "menus/button.h"

namespace fobby {

/// The rest of the game treats some dialogs in their own ways.
enum class dialog_purpose { message, level_start, pause_menu, hidden_model, level_end, game_finished };

struct dialog_answer {
    std::string caption;
    button_action action; // it closes the dialog itself, unless it changes the room
    shortcut pressed_by = shortcut::none;
};

class dialog;

struct dialog_description {
    dialog_purpose purpose = dialog_purpose::message;
    std::string title;
    std::string text;
    picture image = picture::none;
    std::vector<dialog_answer> answers; // up to three, the default first

    std::function<void(const dialog&)> draw_extras;
    std::function<void()> on_close;
};

/// The modal message box. While one is open the game is paused, and only its own buttons act.
class dialog final : public game_object, public dialog_description {
public:
    dialog(fobby::game& game, dialog_description description);

    /// A point of the screen, from design units right of the panel's middle and below its top.
    vec2 at(double x, double y) const;

    void destroyed() override;
    void draw(const viewport& view) const override;

    double title_height = 0;
    double text_height = 0;
    double dialog_height = 0;

private:
    void calc_dialog_sizes();
    void pause_the_rest();
    void create_dialog_button(int place, int first_index);
    void draw_panel() const;
    void draw_title() const;
};

inline dialog& open_dialog(game& game, dialog_description description) {
    return game.make<dialog>(std::move(description));
}

/// With the one answer "OK".
dialog& display_text_dialog(game& game, std::string title, std::string text);

// These only close the dialog, and the back input gives them.
dialog_answer ok_answer(game& game);
dialog_answer cancel_answer(game& game);

bool dialog_is_open(const game& game, dialog_purpose purpose);

/// Closes every dialog, and gives the focus back to the button that had it.
void dismiss_dialog(game& game);
void highlight_dialog_button(game& game);

} // namespace fobby
