/*
 * Draws the backdrop, title and save caption of a menu screen, restores the focus and reports
 * failed saves. On room start it uses up what the last screen left in menu_memory: the top of the
 * index stack and the caption of a rebuilt button. Sizes are kept in design units and multiplied
 * by the display's `s` when drawn.
 */
#include "menus/menu.h"

#include "core/capabilities.h"
#include "core/draw_depth.h"
#include "core/strings.h"
#include "core/theme.h"
#include "menus/dialog.h"
#include "menus/focus.h"
#include "menus/layout.h"

#include <algorithm>
#include <utility>

namespace fobby {
namespace {

// In design units from the screen's own top corners.
constexpr double margin = 40;
constexpr vec2 icon_corner{margin, 25};
constexpr vec2 icon_size{64, 64};
constexpr vec2 title_corner{114, 20};
constexpr double caption_top = 31;
constexpr double caption_spacing = 24;
constexpr double widest_caption = 380;
constexpr double title_clearance = 24;

} // namespace

menu::menu(fobby::game& game, std::string title, picture image)
    : game_object(game), title(std::move(title)), image(image), save_names(display_names(game.save_io)) {
    depth = draw_depth::menu;
}

void menu::room_start() {
    restore_focus();
    set_cursor_visible(game.host, game.input_state, true);
}

void menu::step() {
    // The pause is tested first, so a failure that occurs under a dialog is not taken yet and is
    // still reported afterwards.
    if (!game.pause_state.pause && game.save_io.take_first_failure()) tell_save_failed(game);
}

void menu::draw(const viewport& /*view*/) const {
    const display_metrics& display = game.display_metrics;
    // A square of the longer side covers the screen: at 1920 by 1080 it is 1920 by 1920, with 420
    // cut off above and below.
    const vec2 cover(std::max(display.width, display.height));
    game.canvas.draw_picture(theme::mn_background_image, rectangle::around(display.screen().centre(), cover));
    if (game.current_room != room_id::touch_customize) draw_heading();
}

void menu::restore_focus() {
    std::vector<int>& stack = game.menu_memory.last_button_index;
    // Taken before the early return, so that an unused caption cannot affect a later screen.
    const std::string caption = std::exchange(game.menu_memory.rebuilt_focus, {});
    if (!game.menu_memory.went_back || stack.empty()) return select_first_ui_item(game, 1);
    int index = stack.back();
    stack.pop_back();
    // A rebuilt screen may number its buttons differently, so a button with the same caption wins
    // over the stored index.
    if (!caption.empty()) {
        const auto buttons = game.room.all<button>();
        const auto same = std::ranges::find(buttons, caption, &button::text);
        if (same != buttons.end()) index = (*same).index;
    }
    select_first_ui_item(game, index);
}

std::string menu::save_caption() const {
    const party& players = game.party;
    if (players.user == 0) return {};
    if (!players.two_player) return game.texts(str_save_file, save_names.at(players.user));
    const std::string second = players.p2_save == 0 ? game.texts(str_none) : save_names.at(players.p2_save);
    return game.texts(str_p1_save, save_names.at(players.user)) + "#" + game.texts(str_p2_save, second);
}

void menu::draw_heading() const {
    const double s = game.display_metrics.s;
    const double right = game.display_metrics.width / s - margin;
    const std::string caption = save_caption();
    const text_style style{.across = halign::right, .tint = theme::mn_title_color, .line_spacing = caption_spacing};
    draw_fitted_text(game, vec2(right, caption_top) * s, caption, widest_caption, style);

    // A caption wider than the limit is drawn fitted to it, so it counts as 380 at most. On a
    // screen 1280 units wide, a caption of 200 starts at 1040 and leaves the title 1040 - 24 - 114
    // = 902.
    const double caption_left = right - std::min(game.canvas.text_size(caption, style).x, widest_caption);
    const vec2 title_middle = title_corner + vec2(0, fnt_large.line_height / 2);
    game.canvas.draw_picture(image, rectangle::at(icon_corner * s, icon_size * s));
    draw_fitted_text(game, title_middle * s, title, caption_left - title_clearance - title_corner.x,
                     {.font = fnt_large, .down = valign::middle, .tint = theme::mn_title_color});
}

void tell_save_failed(game& game) {
    // Other callers have not taken the failure yet; taking it here keeps a menu's step from
    // opening a second dialog for it.
    game.save_io.take_first_failure();
    display_text_dialog(game, game.texts(str_save_failed), game.texts(str_save_failed_info));
}

} // namespace fobby
