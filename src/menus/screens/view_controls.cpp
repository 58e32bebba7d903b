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
constexpr double heading_height = 26; // a little under a line, which binds the heading to its lines
constexpr double section_gap = 16;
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

/// The sections go one under the other, each as tall as its lines, and the page is centred on the screen.
void add_page(game& game, const std::vector<section>& sections) {
    const double width = game.texts.spanish() ? spanish_width : english_width;
    std::vector<menu_text*> blocks;
    double height = 0;
    const auto add_block = [&](phrase text, bool bold) -> menu_text& {
        blocks.push_back(
            &add_text(game, {.text = game.texts(text), .at = {middle.x, height}, .text_width = width, .bold = bold}));
        return *blocks.back();
    };
    for (const auto& [heading, body] : sections) {
        add_block(heading, true);
        height += heading_height;
        height += add_block(body, false).size().y + section_gap;
    }
    height -= section_gap;
    const double top = middle.y - height / 2;
    for (menu_text* block : blocks) block->at.y += top;
    game.make<menu_panel>(rectangle::around(middle, {width, height}), padding);
}

} // namespace

void build_view_controls(game& game) {
    game.make<menu>(game.texts(str_view_controls), picture::view_controls);
    if (const std::vector<section> sections = sections_here(game); !sections.empty()) add_page(game, sections);
    add_back_button(game, go_back_to(game, room_id::settings_controls));
}

} // namespace fobby
