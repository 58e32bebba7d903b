/*
 * Lays out the credits from top to bottom, using the measured height of each text to place the
 * next. The bottom edge that results then sets the panel's height and the level at which the
 * picture is centred.
 */
#include "core/capabilities.h"
#include "core/strings.h"
#include "menus/menu.h"
#include "menus/menu_image.h"
#include "menus/menu_panel.h"
#include "menus/menu_text.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr double left_edge = 68;
constexpr double right_edge = 956;
constexpr double column_width = 640;
constexpr double column_top = 140;
constexpr double section_gap = 16;
constexpr vec2 picture_size{240, 360};

struct section {
    std::string heading;
    std::string body;
};

std::string version(const host& machine) {
    // The suffix is added just for 64-bit macOS; elsewhere the bare version is shown.
    const bool tells_arch = is_platform(machine, {platform_code::macos}) && machine.platform.is_64_bit;
    return std::string(FOBBY_VERSION) + (tells_arch ? " 64-BIT" : "");
}

/// We have no company, website or outside testers to name, so those lines are left out; the typeface is credited beside
/// the music.
std::array<section, 4> credits(const game& game) {
    return {{
        {std::string(str_title), game.texts(str_version, version(game.host)) + "#" + game.texts(str_copyright)},
        {game.texts(str_title_my_credit), game.texts(str_my_credit)},
        {game.texts(str_title_music), game.texts(str_sound_credits)},
        {game.texts(str_title_font), game.texts(str_font_credit)},
    }};
}

/// Gives back where the last line ends.
double add_credits(game& game) {
    // The x is the column's middle, 68 + 320 = 388.
    vec2 at{left_edge + column_width / 2, column_top};
    for (const section& each : credits(game)) {
        at.y += add_text(game, {.text = each.heading, .at = at, .text_width = column_width, .bold = true}).size().y;
        at.y += add_text(game, {.text = each.body, .at = at, .text_width = column_width}).size().y + section_gap;
    }
    // Each body adds a gap below itself, so the last one is taken off again to end the panel with
    // the text.
    return at.y - section_gap;
}

} // namespace

void build_about(game& game) {
    game.make<menu>(game.texts(str_about), picture::about);
    // Working out this rectangle also creates the texts, so they exist before the panel that they
    // size.
    const rectangle page{left_edge, column_top, right_edge, add_credits(game)};
    game.make<menu_panel>(page);
    // The picture spans 716 to 956, which keeps it clear of the text column ending at 708.
    game.make<menu_image>(picture::credits,
                          rectangle::around({right_edge - picture_size.x / 2, page.centre().y}, picture_size));
    add_back_button(game, go_back_to(game, room_id::title_screen));
}

} // namespace fobby
