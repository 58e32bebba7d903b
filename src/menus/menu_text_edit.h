#pragma once

#include "menus/button.h"

namespace fobby {

/// The field of a save's name. While there is one, the keys that type no longer navigate.
class menu_text_edit final : public game_object {
public:
    /// `top` is the middle of its top edge, on the design canvas.
    menu_text_edit(fobby::game& game, vec2 top, std::string text);

    /// Types one character, or deletes the last for "".
    void key_pressed(const std::string& character, bool from_keyboard);

    void room_end() override { game.input_state.editing_text = false; }
    void timer_fired(int timer) override;
    void step() override;
    void draw(const viewport& view) const override;

    std::string text;

private:
    enum timer { end_flash };

    void read_keyboard();
    std::optional<char> typed_character();
    bool digit_pressed(int digit);
    void flash_key(const std::string& character);
    void stop_key_flash();

    vec2 top;
    double blank = 0;            // the caret's phase, 0 to 1
    bool one_is_pressed = false; // Android only: a "1" was typed, and the number row's 1 key is still held
    std::optional<colour> outline;
    handle<button> my_button; // the on-screen key that is flashing
};

} // namespace fobby
