#include "core/capabilities.h"
#include "core/strings.h"
#include "menus/menu.h"
#include "menus/menu_image.h"
#include "menus/menu_text.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr double column_width = 660;
constexpr vec2 column_top{40 + column_width / 2, 124};
constexpr double section_gap = 16;
constexpr vec2 picture_centre{860, 372};
constexpr vec2 picture_size{240, 360};

struct section {
    std::string heading;
    std::string body;
};

std::string version(const host& machine) {
    const bool tells_arch = is_platform(machine, {platform_code::macos}) && machine.platform.is_64_bit;
    return std::string(FOBBY_VERSION) + (tells_arch ? " 64-BIT" : "");
}

std::array<section, 4> credits(const game& game) {
    return {{
        {std::string(str_title), game.texts(str_version, version(game.host))},
        {game.texts(str_title_my_credit), game.texts(str_my_credit)},
        {game.texts(str_title_music), game.texts(str_sound_credits)},
        {game.texts(str_title_font), game.texts(str_font_credit)},
    }};
}

} // namespace

void build_about(game& game) {
    game.make<menu>(game.texts(str_about), picture::about);
    game.make<menu_image>(picture::credits, rectangle::around(picture_centre, picture_size));
    vec2 at = column_top;
    for (const section& each : credits(game)) {
        at.y += add_text(game, {.text = each.heading, .at = at, .text_width = column_width, .bold = true}).size().y;
        at.y += add_text(game, {.text = each.body, .at = at, .text_width = column_width}).size().y + section_gap;
    }
    add_back_button(game, go_back_to(game, room_id::title_screen));
}

} // namespace fobby
