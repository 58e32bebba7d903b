/*
 * Looks for its action in the touches and in the triggers at each step and hands what it finds to
 * input_perform_action. A step clears the pressed state, then handles dragging on the layout
 * screen, touches in a level with one player, and the triggers outside the menu rooms. The box is
 * worked out anew from the preferences at each call, so a control that was dragged is touched and
 * drawn at its new place at once.
 */
#include "input/in_game_input.h"

#include "core/draw_depth.h"
#include "core/theme.h"
#include "gameplay/player.h"
#include "gameplay/tutorial.h"
#include "input/actions.h"
#include "input/triggers.h"

namespace fobby {
namespace {

/// Of two actions in one frame the later has the last word: right beats left, and a snap beats a turn.
constexpr std::array acting_order{
    action::left,        action::right,        action::forward,     action::back,  action::jump,
    action::camera_left, action::camera_right, action::camera_snap, action::pause,
};

enum input_icon { pause_icon, jump_icon, glide_icon };
// The Spanish pictures lie two frames further on: jump goes from 1 to 3 and glide from 2 to 4.
constexpr int to_spanish_icon = 2;

struct control_look {
    paint border;
    double border_size;
    paint fill;
    colour icon_tint;
    double icon_alpha;
};

control_look look_of(bool pressed) {
    using namespace theme;
    if (pressed) {
        return {{input_pressed_border_color, input_pressed_border_alpha},
                input_pressed_border_size,
                {input_pressed_color_1, input_pressed_color_2, input_pressed_alpha},
                input_pressed_image_color,
                input_pressed_image_alpha};
    }
    return {{input_border_color, input_border_alpha},
            input_border_size,
            {input_color_1, input_color_2, input_alpha},
            input_image_color,
            input_image_alpha};
}

} // namespace

in_game_input::in_game_input(fobby::game& game, action index) : game_object(game), index(index) {
    persistent = true;
    depth = draw_depth::hud;
}

rectangle in_game_input::box() const {
    const control_layout& layout = game.preferences.touch_layout[index];
    const vec2 percent = game.display_metrics.size() / 100.0;
    // Place and size are percentages of the screen, each along its own axis: an xp of 50 on a
    // screen 800 wide puts the corner at 400.
    return rectangle::at(vec2(layout.xp, layout.yp) * percent, vec2(layout.wp, layout.hp) * percent);
}

void in_game_input::room_start() {
    old_layout = game.preferences.touch_layout[index];
    // The object outlives the room, so a drag cut short by leaving it would otherwise go on in the
    // next one.
    grab_offset.reset();
}

void in_game_input::step() {
    // Cleared ahead of the pause check, so that a control does not stay lit through a pause.
    // Dragging and touches set it again in the same step.
    pressed = false;
    what_mouse.reset();
    if (game.pause_state.pause) return;
    if (on_layout_screen() && for_touch()) handle_dragging();
    if (takes_touches()) handle_touches();
    if (!game.frame_state.in_menu_room) dispatch();
}

bool in_game_input::takes_touches() const {
    const bool alone_in_level = is_level(game.current_room) && !game.party.two_player;
    return for_touch() && alone_in_level && game.input_state.by_touch();
}

void in_game_input::handle_touches() {
    // Pause waits for the finger to lift, so that the same touch cannot press a button of the pause menu.
    const edge acts_when = index == action::pause ? edge::released : edge::held;
    for (int finger = 0; finger < input_devices::pointer_count; ++finger) {
        // What counts is where the finger is now, not where it went down: it can slide onto a
        // control and start it, or slide off and let it go.
        if (!box().contains(game.pointer_gui(finger))) continue;
        const switch_state& touch = game.pointer_touch(finger);
        // A touch comes from no key or pad, so no_device is passed on, and is_correct_device
        // settles which player it is for.
        if (shows(touch, acts_when)) input_perform_action(game, index, no_device);
        if (touch.held()) {
            pressed = true;
            // With several fingers on the control, the one with the highest number is kept.
            what_mouse = finger;
        }
    }
    if (pressed && index == action::jump) hint_followed(game, hint::jump);
}

void in_game_input::dispatch() {
    // Counts down, so the second player is asked before the first; with one player only number 1
    // is asked.
    for (int number = game.party.two_player ? 2 : 1; number >= 1; --number) {
        const device_code device = ask_trigger(game, index, number);
        if (device != no_device) input_perform_action(game, index, device);
    }
}

void in_game_input::draw(const viewport& /*view*/) const {
    if (on_layout_screen()) draw_input();
}

void in_game_input::draw_input() const {
    // The layout screen shows the touch controls even if no touch has been used, as they are there
    // to be placed. Elsewhere a control is drawn only when it would also answer a finger.
    if (on_layout_screen() ? !for_touch() : !takes_touches()) return;
    const display_metrics& display = game.display_metrics;
    const double s = display.s;
    const control_look look = look_of(pressed);
    // On whole pixels, so that a control shows the same corners and icon wherever it is placed.
    const rectangle body = display.on_pixels(box());
    // The fill goes on top of the border's shape and is smaller by the border's width on each
    // side, which leaves the border as a rim.
    const rectangle inside = body.grown(-display.line_on_pixels(look.border_size * s));
    game.canvas.draw_rounded(body, theme::input_roundness * s, look.border);
    game.canvas.draw_rounded(inside, theme::input_roundness * s, look.fill);

    // The icon is a square fitted to the shorter side, less the padding at both ends, so a wide
    // control does not stretch it.
    const double side = std::min(inside.width(), inside.height()) - 2 * theme::input_padding * s;
    game.canvas.draw_picture(picture::spr_input, rectangle::around(inside.centre(), vec2(side)),
                             {icon_frame(), look.icon_tint, look.icon_alpha});
}

int in_game_input::icon_frame() const {
    if (index == action::pause) return pause_icon;
    const player* who = game.room.first<player>();
    // Without a player in the room, this falls back to the jump icon.
    return (who && who->parachute_mode ? glide_icon : jump_icon) + (game.texts.spanish() ? to_spanish_icon : 0);
}

void make_in_game_inputs(game& game) {
    for (const action each : acting_order) game.make<in_game_input>(each);
}

void restore_touch_layout(game& game) {
    for (const in_game_input& each : game.room.all<in_game_input>()) {
        // The old layout is taken at every room start, so this has to run before the layout screen
        // is left.
        game.preferences.touch_layout[each.index] = each.old_layout;
    }
}

} // namespace fobby
