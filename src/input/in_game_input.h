#pragma once

#include "core/game.h"

namespace fobby {

/// Carries out one action for whoever's key, button or finger asks for it. There is one for each action, for the whole
/// run. They act everywhere but in the menus; jump and pause also have a control on a touch screen, placed by
/// `preferences::touch_layout`.
class in_game_input final : public game_object {
public:
    in_game_input(fobby::game& game, action index);

    void room_start() override;
    void step() override;
    /// Only on the layout screen: in a level the hud draws the controls.
    void draw(const viewport& view) const override;

    void draw_input() const;
    bool for_touch() const { return index == action::jump || index == action::pause; }
    /// Its control on the screen layer.
    rectangle box() const;

    const action index;
    bool pressed = false;
    std::optional<int> what_mouse; // the finger that holds it
    control_layout old_layout;     // as it was when the layout screen was entered

private:
    // in_game_input.cpp
    bool on_layout_screen() const { return game.current_room == room_id::touch_customize; }
    bool takes_touches() const;
    void handle_touches();
    void dispatch();
    int icon_frame() const;

    // control_dragging.cpp
    void handle_dragging();
    void grab(vec2 finger);
    void tap();
    void drag_to(vec2 finger);
    vec2 free_place_toward(vec2 target) const;
    bool is_free(vec2 corner) const;

    std::optional<vec2> grab_offset; // where in the control a drag took hold
    bool was_drug = false;
    double last_tap = 0; // in 1/30 s since a first tap; 0 without one
};

void make_in_game_inputs(game& game);
/// Undoes all that was dragged since the layout screen was entered.
void restore_touch_layout(game& game);

} // namespace fobby
