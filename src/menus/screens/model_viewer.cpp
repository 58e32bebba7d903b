/*
 * Shows the model chosen in `menu_flow` and lets the camera circle it. Each step adds up the
 * turning by sticks and by dragging into `camera_direction`; drawing then derives the eye's
 * position from that one angle, so the model itself never moves. The meshes are picked from the
 * parts of the shown exhibit.
 */
#include "core/capabilities.h"
#include "core/draw_depth.h"
#include "core/strings.h"
#include "input/turntable.h"
#include "menus/layout.h"
#include "menus/model_catalogue.h"
#include "menus/screens/screens.h"
#include "worlds/mesh_set.h"

#include <utility>

namespace fobby {
namespace {

constexpr double from_the_front = 180;
constexpr double cam_distance = 15;
constexpr double cam_z = 0.3 * cam_distance;
constexpr double draw_distance = 100;

constexpr double stick_threshold = 0.35;
constexpr double stick_turn = 5;  // degrees per 1/30 s
constexpr double drag_turn = 360; // degrees for the width of the screen

constexpr vec2 hint_corner{40, 25}; // in design units from the screen's own

/// Shows one model, and lets the player circle it.
class model_viewer final : public turntable {
public:
    model_viewer(fobby::game& game, model_id model);

    void room_start() override;
    void step() override;
    void draw(const viewport& view) const override;

private:
    double turn_by_sticks() const;
    double turn_by_dragging();
    const phrase& hint() const;

    // Must be declared before `meshes`, which is initialised from its parts.
    exhibit shown;
    mesh_set meshes;
    double my_old_mouse_x;
};

// Starting from the pointer's present position keeps the first step from seeing a jump.
model_viewer::model_viewer(fobby::game& game, model_id model)
    : turntable(game), shown(model_catalogue(model)), meshes(game, meshes_of(shown.parts)),
      my_old_mouse_x(game.pointer_gui(0).x) {
    depth = draw_depth::camera;
    camera_direction = from_the_front;
}

void model_viewer::room_start() {
    game.render_state.background = shown.backdrop;
    set_cursor_visible(game.host, game.input_state, true);
}

void model_viewer::step() {
    const double turn = turn_by_sticks() + turn_by_dragging();
    // Turning subtracts, so a positive push or drag lowers the angle. The first player's turning
    // preference scales both kinds of input.
    camera_direction = wrap_degrees(camera_direction - turn * game.preferences.cam_turn(0));
}

double model_viewer::turn_by_sticks() const {
    int pushes = 0;
    // All pads count: two pushed the same way turn twice as fast, and opposite pushes cancel out.
    for (int slot = 0; slot < game.input_state.gamepad_devices; ++slot) {
        const auto [least, most] =
            std::minmax({game.pad_axis(slot, &pad_layout::map_axis_lh), game.pad_axis(slot, &pad_layout::map_axis_rh)});
        // Either stick will do, and how far it goes past the threshold makes no difference. If
        // they disagree, the positive one wins: 0.9 and -0.8 give 1.
        pushes += most > stick_threshold ? 1 : least < -stick_threshold ? -1 : 0;
    }
    return pushes * stick_turn * game.frame_state.lag;
}

double model_viewer::turn_by_dragging() {
    const double x = game.pointer_gui(0).x;
    // The old position is renewed on every step, touched or not, so that a later drag does not
    // start from a stale one.
    const double moved = x - std::exchange(my_old_mouse_x, x);
    const switch_state& touch = game.pointer_touch(0);
    // The step of the press itself is left out, since the pointer may have leapt to a new place.
    // Dragging across a quarter of the screen gives 90 degrees before the preference is applied.
    return touch.held() && !touch.pressed() ? moved / game.display_metrics.width * drag_turn : 0;
}

void model_viewer::draw(const viewport& /*view*/) const {
    render_state& render = game.render_state;
    // The eye lies 15 units back along its own line of sight and 4.5 up, so it faces the middle
    // from whatever angle.
    render.look_through({.eye = {along(camera_direction, -cam_distance), cam_z},
                         .view_angle = game.preferences.view_angle(),
                         .aspect = game.display_metrics.ratio,
                         .far_plane = draw_distance},
                        camera_direction);
    // Named so that it lives on through the drawing of the parts; an unnamed one would end with
    // this statement.
    const auto blended = render.with_alpha();
    for (const miniature_part& part : shown.parts) render.mesh_draw(part.shape, part.pose, part.options);

    const double s = game.display_metrics.s;
    game.canvas.draw_text(hint_corner * s, game.texts(hint()), {.scale = s});
}

const phrase& model_viewer::hint() const {
    const input_state& input = game.input_state;
    if (input.gamepad_mode) return str_model_viewer_cons_gamepad;
    return input.by_touch() ? str_model_viewer_cons_touch : str_model_viewer_cons_keyboard;
}

} // namespace

void build_model_viewer(game& game) {
    game.party.two_player = false;
    game.level_look.set(look::summer_day);
    // `viewed_model` must be set before this room is entered, as the model grid does.
    game.make<model_viewer>(game.menu_flow.viewed_model);
    add_back_button(game, go_back_to(game, room_id::model_select));
}

} // namespace fobby
