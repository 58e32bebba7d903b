#pragma once

#include "core/game.h"

namespace fobby {

/// Walking and looking by touch: a stick that appears under a finger on the left half of the screen, and a swipe on the
/// right half that turns the camera.
class touch_gestures {
public:
    explicit touch_gestures(fobby::game& game) : game(game) {}

    void touch_stick_sp();
    void touch_cam_sp();
    void let_go();
    void draw_stick() const;

private:
    enum class side { left = -1, right = 1 };

    /// How far into that half of the screen a finger is; below 0 in the other half.
    double depth_in(side half, int finger) const;
    bool still_holds(side half, std::optional<int> finger) const;
    std::optional<int> new_finger(side half, std::optional<int> held, std::optional<int> other) const;
    double stick_scale() const;
    void push_stick(vec2 finger);

    fobby::game& game;
    std::optional<int> current_mouse; // the stick's finger
    vec2 centre{};
    double md = 0; // the knob's direction and distance from the centre
    double ms = 0;
    std::optional<int> current_mouse_cam; // the camera's finger
    double cam_x = 0;
};

} // namespace fobby
