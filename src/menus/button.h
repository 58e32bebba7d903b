#pragma once

#include "core/game.h"

#include <functional>

namespace fobby {

class button;

/// What a button's action did, as far as the focus stack is concerned.
enum class outcome {
    opened,    // another screen: a back move from it returns to this button
    went_back, // to the screen before, and the button that led here
    reloaded,  // this screen again, with the focus kept
    stayed,    // nothing for the stack to remember
};

using button_action = std::function<outcome()>;

/// The input that presses a button wherever the focus is.
enum class shortcut { none, back, quit };

/// Where key navigation goes from a button: to an index, or as one of the two constants says.
struct neighbours {
    static constexpr int by_order = -1; // up and down follow the focus order; left and right go nowhere
    static constexpr int blocked = -2;

    int left = by_order;
    int right = by_order;
    int up = by_order;
    int down = by_order;
};

/// All that a screen says about a button.
struct button_description {
    std::string text;
    std::string text_2; // a smaller line under the caption
    picture image = picture::none;
    rectangle box; // on the design canvas
    int index = 0; // in the focus order, from 1; left at 0, it follows the buttons made before
    neighbours go;
    shortcut pressed_by = shortcut::none;
    bool center_text = false;
    double text_size = 1;
    double marks_width = 0; // of the right end, which the caption leaves to `draw_marks`
    bool disabled = false;
    bool show_present = false;
    bool for_dialog = false;
    std::optional<double> bar; // how full the value bar is, 0 to 1

    button_action action{};
    /// Gives the button side arrows: the left one does this, and the right one what `action` does.
    std::function<void()> left_action;
    /// Runs when the button is made and in every frame, for a button that follows a value.
    std::function<void(button&)> refresh;
    std::function<void(const button&)> draw_marks;
};

enum class arrow_state { normal, hovered, held };

/// The one widget that a player can work: tiles, keys, value buttons and a dialog's answers are all buttons.
class button final : public game_object, public button_description {
public:
    button(fobby::game& game, button_description description);

    /// Does nothing unless the button is pressed, or its right arrow held, and it may act.
    void activate();
    void activate_right_arrow() { activate(); }
    void activate_left_arrow();
    /// As a shortcut does it.
    void press_and_activate();

    bool has_arrows() const { return left_action != nullptr; }
    /// Disabled in its own right, and not just while a dialog is open.
    bool is_locked() const { return disabled && !disabled_for_pause; }
    rectangle on_screen() const;

    void before_step() override;
    void pointer_released() override { pressed = false; }
    void step() override;
    void draw(const viewport& view) const override;
    void draw_after(const viewport& view) const override;

    bool highlighted = false;
    bool pressed = false;
    bool disabled_for_pause = false;
    bool blink = false; // flashes for a key typed on a real keyboard
    arrow_state left_arrow = arrow_state::normal;
    arrow_state right_arrow = arrow_state::normal;

private:
    enum class part { none, body, left, right };
    struct look;

    bool may_act() const;
    bool pause_allows() const;

    part part_under_pointer() const;
    void follow_pointer();
    void hold(part under);
    void release(part under);
    void hover(part under);
    void take_from_others();

    const look& current_look() const;
    double picture_side() const;
    void draw_menu_button(const look& style) const;
    void draw_arrows(const look& style) const;
    void draw_captions(const look& style) const;
    void draw_bar() const;
    void draw_present() const;

    vec2 old_mouse; // where the pointer last gave it the focus
    bool hoovered = false;
    bool was_pressed_down = false;
};

inline button& add_button(game& game, button_description description) {
    return game.make<button>(std::move(description));
}

// The two commonest actions.
button_action go_to(game& game, room_id target);
button_action go_back_to(game& game, room_id target);

} // namespace fobby
