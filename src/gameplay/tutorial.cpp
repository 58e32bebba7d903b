/*
 * Chooses, advances and draws the hint for each of two players, worded for the device in use. The
 * room decides the first hint, followed() walks the chain of control lessons, and step() times out
 * the last one and cuts the chain short for touch. The order of the `hint` enumerators matters
 * throughout, because ranges and table indices are taken from it.
 */
#include "gameplay/tutorial.h"

#include "core/strings.h"
#include "gameplay/hud.h"

namespace fobby {
namespace {

constexpr double pause_hint_time = 150; // in 1/30 s
constexpr std::size_t mouse_camera_text = 5;
constexpr double line_height_on_screen = 0.75;
constexpr double line_spacing = 36;
constexpr double outline = 2.5;
constexpr double side_margin = 24; // so that the hints of two halves never run into one line

constexpr double pulse_speed = 0.025;
constexpr double smallest_pulse = 0.8;
constexpr double largest_pulse = 1.2;

/// A picture of what a finger should do. Its places are in percent of the screen, like the touch controls'.
struct gesture {
    picture shown;
    vec2 size;
    vec2 centre;
    double dodge; // how far down it moves when a control is in its way
};

// Indexed by the hint's number: entry 0 serves `walk` and entry 1 serves `jump`.
constexpr std::array<gesture, 2> gestures{{
    {picture::hint_walk, {192, 192}, {15, 80}, -20},
    {picture::hint_turn_camera, {192, 52.5}, {85, 60}, 20},
}};
constexpr vec2 gesture_room{20, 20};

hint first_hint(const game& game) {
    switch (game.current_room) {
    case room_id::level_1_1: return game.party.shares_keyboard() ? hint::none : hint::walk;
    case room_id::level_2_3: return hint::push_block;
    case room_id::level_4_1: return hint::catch_leaf;
    default: return hint::none;
    }
}

bool is_about_controls(hint lesson) {
    // `none` is -1 and the two lessons about the level come after `pause`, so all three fall
    // outside.
    return lesson >= hint::walk && lesson <= hint::pause;
}

hint hint_after(hint lesson, bool two_player) {
    // With two players the chain ends at reset_camera, so `pause` is never reached from here.
    const hint last = two_player ? hint::reset_camera : hint::pause;
    return lesson < last ? static_cast<hint>(static_cast<int>(lesson) + 1) : hint::none;
}

bool covers_any_control(const touch_layout& layout, const rectangle& area) {
    return std::ranges::any_of(layout.controls, [&](const control_layout& control) {
        return area.overlaps(rectangle::at({control.xp, control.yp}, {control.wp, control.hp}));
    });
}

} // namespace

tutorial::tutorial(fobby::game& game) : game(game) {
    tutorial_spot.fill(first_hint(game));
}

void tutorial::followed(hint lesson, int player_index) {
    hint& showing = tutorial_spot.at(player_index);
    if (showing != lesson) return;
    // A lesson about the level is done for both players as soon as either has followed it.
    if (!is_about_controls(lesson)) return tutorial_spot.fill(hint::none);
    showing = hint_after(lesson, game.party.two_player);
    // Zero means no time limit. The pause hint gets 150 / 30 = 5 seconds.
    auto_dismiss = showing == hint::pause ? pause_hint_time : 0;
}

void tutorial::swiped() {
    if (tutorial_spot[0] == hint::jump) tutorial_spot[0] = hint::none;
}

void tutorial::step() {
    hint& showing = tutorial_spot[0];
    if (auto_dismiss > 0) {
        auto_dismiss -= game.frame_state.lag;
        if (auto_dismiss <= 0) showing = hint::none;
    }
    if (!is_about_controls(showing) || controls_of(0) != controls::touch) return;
    // Touch players are taught walking and jumping only, so anything later in the chain is
    // dropped.
    if (showing > hint::jump) showing = hint::none;
    pulse();
}

void tutorial::pulse() {
    // The frame that finds the limit passed only turns the direction round, so the zoom may
    // overshoot by a step before it swings back.
    if (tut_zooming ? tut_zoom < largest_pulse : tut_zoom > smallest_pulse) {
        tut_zoom += (tut_zooming ? pulse_speed : -pulse_speed) * game.frame_state.lag;
    } else {
        tut_zooming = !tut_zooming;
    }
}

tutorial::controls tutorial::controls_of(int player_index) const {
    const input_state& input = game.input_state;
    // With two players the second is always on a gamepad, and the first only if one is assigned to
    // them.
    const bool on_pad = game.party.two_player ? player_index == 1 || game.party.gp_1 >= 0 : input.gamepad_mode;
    if (on_pad) return controls::gamepad;
    return input.by_touch() ? controls::touch : controls::keyboard;
}

std::string tutorial::text_for(int player_index) const {
    const hint lesson = tutorial_spot.at(player_index);
    const auto number = static_cast<std::size_t>(lesson);
    // This must come before the tables below, which hold control lessons only. draw() has already
    // left on `none`, so entry 1 here means catch_leaf.
    if (!is_about_controls(lesson)) return game.texts(str_tutorial_other.at(lesson == hint::push_block ? 0 : 1));
    const controls used = controls_of(player_index);
    if (used == controls::gamepad) return game.texts(str_tutorial_gp.at(number));
    // The touch table may be shorter than the chain; a lesson beyond its end gets an empty line.
    if (used == controls::touch) return number < str_tutorial_ts.size() ? game.texts(str_tutorial_ts[number]) : "";
    // The keyboard table holds an extra text after that of `pause` (4), for turning the camera by
    // mouse.
    const bool by_mouse = lesson == hint::turn_camera && game.preferences.cam_mouse;
    return game.texts(str_tutorial_kb.at(by_mouse ? mouse_camera_text : number));
}

void tutorial::draw(const viewport& view) const {
    const hint lesson = tutorial_spot.at(view.index);
    if (lesson == hint::none) return;
    const bool by_touch = controls_of(view.index) == controls::touch;
    if (lesson <= hint::jump && by_touch) draw_gesture(lesson);
    const double s = game.display_metrics.s;
    // A touch player's stick and jump button stand in the outer quarters, at the height of the line.
    const double room = by_touch ? view.port.width() / 2 : view.port.width();
    // The wrap width is in unscaled units, hence the division by `s`. A touch port 1200 wide at
    // scale 2 gives 600 / 2 - 48 = 252.
    const text_style style{
        .font = fnt_medium_bold,
        .across = halign::centre,
        .down = valign::middle,
        .scale = s,
        .line_spacing = line_spacing,
        .wrap_width = room / s - 2 * side_margin,
    };
    const vec2 anchor{view.port.centre().x, view.port.height() * line_height_on_screen};
    game.canvas.draw_outlined_text(anchor, text_for(view.index), style, outline * s);
}

void tutorial::draw_gesture(hint lesson) const {
    const gesture& wanted = gestures.at(static_cast<std::size_t>(lesson));
    const display_metrics& display = game.display_metrics;
    vec2 centre = wanted.centre;
    // Tested with a fixed area in percent rather than the pulsing size, so the picture does not
    // jump about. The walking gesture dodges from 80 up to 60, the other from 60 down to 80.
    if (covers_any_control(game.preferences.touch_layout, rectangle::around(centre, gesture_room))) {
        centre.y += wanted.dodge;
    }
    const vec2 size = wanted.size * display.s * tut_zoom;
    game.canvas.draw_picture(wanted.shown, rectangle::around(centre / 100.0 * display.size(), size));
}

void hint_followed(game& game, hint lesson, int player_index) {
    // Without a HUD in the room there is no tutorial to tell, and the call does nothing.
    if (hud* level = game.room.first<hud>()) level->tutorial.followed(lesson, player_index);
}

} // namespace fobby
