/*
 * Builds the controls screen from links and from constant setting records. In each record, get
 * reads a preference as a number, shown turns that number into text and set writes a changed
 * number back. The build adds the touch and mouse rows just where the device can use them, then
 * arranges whatever was added.
 */
#include "core/capabilities.h"
#include "core/strings.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/screens/screens.h"
#include "menus/value_button.h"

namespace fobby {
namespace {

// The two speeds have the longest captions.
constexpr double manual_text_size = 0.85;
constexpr double auto_text_size = 0.9;

// Rounding clears the small errors of fractions: 1.1 * 100 is slightly more than 110 in floating
// point, and becomes 110 here.
std::string as_percent(const texts& /*language*/, double value) {
    return number_text(std::round(value * 100));
}

// The preference is a truth value, so it travels through the row as 0 or 1, and anything above 0
// is stored as true.
constexpr setting mouse_camera{
    .caption = str_mouse_cam,
    .image = picture::mouse_camera,
    .key = "CamMouse",
    .shown = as_on_or_off,
    .get = [](const preferences& now) -> double { return now.cam_mouse; },
    .set = [](game& game, double value) { game.preferences.cam_mouse = value > 0; },
};

// The range of 0.5 to 1.5 appears to the player as 50 to 150, in steps of 10.
constexpr setting manual_speed{
    .caption = str_camera_turn_speed,
    .image = picture::manual_camera,
    .key = "CamSpeed",
    .range = {0.5, 1.5, 0.1},
    .shown = as_percent,
    .get = [](const preferences& now) { return now.cam_manual_speed[0]; },
    .set = [](game& game, double value) { game.preferences.cam_manual_speed[0] = value; },
};

constexpr setting auto_speed{
    .caption = str_cam_auto,
    .image = picture::auto_camera,
    .key = "CamAutoSpeed",
    .range = {0, 1, 0.1},
    .shown = as_percent,
    .get = [](const preferences& now) { return now.cam_auto_speed[0]; },
    .set = [](game& game, double value) { game.preferences.cam_auto_speed[0] = value; },
};

// The preference is a sign, -1 or 1. A step of 2 jumps from one to the other and never stops at 0.
// The value is negated for display, so a stored -1 reaches as_on_or_off as 1, the same number that
// a true mouse_camera gives.
constexpr setting invert_camera{
    .caption = str_cam_invert,
    .image = picture::invert_camera,
    .key = "InvertCam",
    .range = {-1, 1, 2},
    .shown = [](const texts& language, double value) { return as_on_or_off(language, -value); },
    .get = [](const preferences& now) -> double { return now.cam_invert[0]; },
    .set = [](game& game, double value) { game.preferences.cam_invert[0] = static_cast<int>(value); },
};

} // namespace

void build_settings_controls(game& game) {
    game.make<menu>(game.texts(str_controls_settings), picture::controls);
    add_entry(game, str_view_controls, picture::view_controls, go_to(game, room_id::view_controls));
    if (game.input_state.has_touch) {
        add_entry(game, str_customize_touch, picture::customize_touch, go_to(game, room_id::touch_customize));
    }
    if (device_can_lock_mouse(game.host)) add_value_button(game, mouse_camera);
    add_value_button(game, manual_speed).text_size = manual_text_size;
    add_value_button(game, auto_speed).text_size = auto_text_size;
    add_value_button(game, invert_camera);
    // This runs after the optional rows are decided, so a row left out leaves no gap in the
    // column.
    arrange_in_one_column(game);
    add_back_button(game, go_back_to(game, room_id::settings));
}

} // namespace fobby
