#include "core/capabilities.h"
#include "core/strings.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/menu_panel.h"
#include "menus/menu_text.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr vec2 middle{layout::centre.x, 376};
constexpr double section_pitch = 176;
constexpr double heading_height = 26;
constexpr vec2 padding{28, 8};
constexpr double english_width = 540; // the longest English line, set in our typeface, wants more than 500
constexpr double spanish_width = 600;

struct section {
    phrase heading;
    phrase body;
};

std::vector<section> sections_here(const game& game) {
    std::vector<section> sections;
    if (game.input_state.has_touch) sections.push_back({str_touchscreen, str_touch_controls});
    if (game.host.platform.supports_pads) sections.push_back({str_gamepad, str_gamepad_controls});
    if (device_has_keyboard(game.host)) {
        sections.push_back(
            {str_keyboard, game.preferences.cam_mouse ? str_keyboard_mouse_controls : str_keyboard_controls});
    }
    return sections;
}

void add_page(game& game, const std::vector<section>& sections) {
    const double width = game.texts.spanish() ? spanish_width : english_width;
    const rectangle page = rectangle::around(middle, {width, section_pitch * static_cast<double>(sections.size())});
    game.make<menu_panel>(page, padding);
    vec2 at{middle.x, page.y1};
    for (const auto& [heading, body] : sections) {
        add_text(game, {.text = game.texts(heading), .at = at, .text_width = width, .bold = true});
        add_text(game, {.text = game.texts(body), .at = at + vec2(0, heading_height), .text_width = width});
        at.y += section_pitch;
    }
}

} // namespace

void build_view_controls(game& game) {
    game.make<menu>(game.texts(str_view_controls), picture::view_controls);
    if (const std::vector<section> sections = sections_here(game); !sections.empty()) add_page(game, sections);
    add_back_button(game, go_back_to(game, room_id::settings_controls));
}

} // namespace fobby
