#include "input/touch_gestures.h"

#include "core/theme.h"
#include "gameplay/hud.h"
#include "gameplay/player.h"
#include "gameplay/projection.h"
#include "input/dead_zone.h"
#include "input/in_game_input.h"

#include <utility>

namespace fobby {
namespace {

// In design units.
constexpr double stick_travel = 96;
constexpr double stick_dead_zone = 20;
constexpr double base_radius = 80;
constexpr double knob_radius = 20;
constexpr double swipe_turn = 0.5; // degrees per unit

constexpr double straight_ahead = 0.04; // a thumb is never quite upright
constexpr double phone_inches = 5;
constexpr double tablet_scale = 0.65; // reached at twice a phone's width

/// A pointer that has never been anywhere reads as the corner.
bool is_at_corner(vec2 point) {
    return point.x <= 1 && point.y <= 1;
}

} // namespace

void touch_gestures::touch_stick_sp() {
    if (const std::optional<int> finger = new_finger(side::left, current_mouse, current_mouse_cam)) {
        current_mouse = finger;
        centre = game.pointer_gui(*finger);
    }
    if (!still_holds(side::left, current_mouse)) return current_mouse.reset();
    push_stick(game.pointer_gui(*current_mouse));
}

void touch_gestures::touch_cam_sp() {
    const player& who = *game.room.first<player>();
    if (who.parachute_mode) {
        // The camera keeps still while the player glides, and owes no turn for the finger's way meanwhile.
        if (still_holds(side::right, current_mouse_cam)) cam_x = game.pointer_gui(*current_mouse_cam).x;
        return;
    }
    if (const std::optional<int> finger = new_finger(side::right, current_mouse_cam, current_mouse)) {
        current_mouse_cam = finger;
        cam_x = game.pointer_gui(*finger).x;
    }
    if (!still_holds(side::right, current_mouse_cam)) return current_mouse_cam.reset();

    const double finger_x = game.pointer_gui(*current_mouse_cam).x;
    const double cam_s = std::exchange(cam_x, finger_x) - finger_x;
    // A turn by nothing still holds the camera where it is.
    who.camera().turn(cam_s * swipe_turn / game.display_metrics.s, 0);
    if (cam_s != 0) game.room.first<hud>()->tutorial.swiped();
}

void touch_gestures::let_go() {
    current_mouse.reset();
    current_mouse_cam.reset();
}

void touch_gestures::draw_stick() const {
    if (!current_mouse) return;
    const display_metrics& display = game.display_metrics;
    // A finger rests between pixels, and a round drawn there comes out lopsided.
    const double s = display.s;
    game.canvas.draw_circle(display.on_pixels(centre), base_radius * s,
                            {theme::input_color_1, theme::input_color_2, theme::input_alpha});
    game.canvas.draw_circle(display.on_pixels(centre + along(md, ms)), knob_radius * s,
                            {theme::input_pressed_image_color, theme::input_pressed_image_alpha});
}

double touch_gestures::depth_in(side half, int finger) const {
    return (game.pointer_gui(finger).x - game.display_metrics.width / 2) * static_cast<int>(half);
}

bool touch_gestures::still_holds(side half, std::optional<int> finger) const {
    return finger && game.pointer_touch(*finger).held() && depth_in(half, *finger) >= 0;
}

std::optional<int> touch_gestures::new_finger(side half, std::optional<int> held, std::optional<int> other) const {
    if (still_holds(half, held)) return std::nullopt;
    for (int finger = input_devices::pointer_count - 1; finger >= 0; --finger) {
        const auto reserves_it = [&](const in_game_input& control) {
            return control.pressed && (control.what_mouse == finger || other == finger);
        };
        const bool touches = game.pointer_touch(finger).held() && !is_at_corner(game.pointer_gui(finger));
        if (touches && depth_in(half, finger) > 0 &&
            std::ranges::none_of(game.room.all<in_game_input>(), reserves_it)) {
            return finger;
        }
    }
    return std::nullopt;
}

/// A thumb reaches no further on a tablet than on a phone.
double touch_gestures::stick_scale() const {
    const window& screen = game.host.window();
    const double phones_wide = screen.display_width() / screen.display_dpi() / phone_inches;
    return game.display_metrics.s * std::lerp(1.0, tablet_scale, std::clamp(phones_wide - 1, 0.0, 1.0));
}

void touch_gestures::push_stick(vec2 finger) {
    const double scale = stick_scale();
    md = point_direction(centre, finger);
    ms = std::min(point_distance(centre, finger), stick_travel * scale);
    if (ms <= stick_dead_zone * scale) return;

    player& who = *game.room.first<player>();
    who.control_speed = ms / (stick_travel * scale);
    who.sideways = past_dead_zone(cos_degrees(md), straight_ahead);
    who.forward = sin_degrees(md);
    who.camera().follow();
    hint_followed(game, hint::walk);
}

} // namespace fobby
