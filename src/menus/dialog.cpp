/*
 * Builds, draws and closes the modal message box. Construction measures the texts, pauses the
 * game, disables the screen's buttons, then adds the answers and, in key navigation, focuses one.
 * Closing is split in two: destroyed() undoes the pause, while dismiss_dialog gives the screen's
 * buttons back their state and focus. The two ends meet in disabled_for_pause on the buttons and
 * in menu_memory.prev_highlighted.
 */
#include "menus/dialog.h"

#include "core/capabilities.h"
#include "core/draw_depth.h"
#include "core/strings.h"
#include "core/theme.h"
#include "menus/focus.h"
#include "menus/layout.h"
#include "menus/level_link.h"

#include <utility>

namespace fobby {
namespace {

using namespace theme;

constexpr double panel_width = 700;
constexpr double text_width = 630;
constexpr double title_padding = 40;
constexpr double text_padding = 5;
constexpr double answer_margin = 20;
// Three in a row with gaps of 8 take 592 of the panel's 700; a fourth would need 792.
constexpr vec2 answer_size{192, 80};
constexpr vec2 picture_size{64, 64};
constexpr double picture_margin = 10;

constexpr double navigation_rest = 3; // in 1/30 s: the input that opened a dialog must not also answer it

constexpr text_style title_style{
    .font = fnt_large, .across = halign::centre, .down = valign::middle, .tint = dialog_title_color};
constexpr text_style body_style{
    .across = halign::centre, .down = valign::middle, .tint = dialog_text_color, .wrap_width = text_width};

// The action keeps a reference to the game, so the answer must not outlive it.
dialog_answer closing_answer(game& game, const phrase& caption) {
    const auto close = [&game] {
        dismiss_dialog(game);
        return outcome::stayed;
    };
    return {game.texts(caption), close, shortcut::back};
}

} // namespace

dialog::dialog(fobby::game& game, dialog_description description)
    : game_object(game), dialog_description(std::move(description)) {
    depth = draw_depth::dialog;
    // The sizes come first, as the buttons are placed from dialog_height. The old focus must be
    // noted in pause_the_rest before highlight_dialog_button clears it.
    calc_dialog_sizes();
    pause_the_rest();
    const int first_index = game.room.instance_count() + 1; // well clear of the screen's own focus order
    for (int place = 0; place < std::ssize(answers); ++place) create_dialog_button(place, first_index);
    highlight_dialog_button(game);
}

vec2 dialog::at(double x, double y) const {
    return game.display_metrics.from_canvas(layout::centre + vec2(x, y - dialog_height / 2));
}

// Measured at full size, before any shrinking to fit. One answer_margin lies above the answers and
// one below: a title of 45 and a text of 30 give 85 + 35 + 80 + 40 = 240.
void dialog::calc_dialog_sizes() {
    title_height = game.canvas.text_size(title, title_style).y + title_padding;
    text_height = game.canvas.text_size(text, body_style).y + text_padding;
    const double answers_height = answers.empty() ? 0 : answer_size.y;
    dialog_height = title_height + text_height + answers_height + 2 * answer_margin;
}

void dialog::pause_the_rest() {
    game.pause_state.pause = game.pause_state.pause_for_dialog = true;
    game.frame_state.dialog_exists = true;
    // dispatch_navigation counts this down by the frame's lag and ignores the keys until it is
    // used up.
    game.input_state.key_nav_blocked = navigation_rest;
    set_cursor_visible(game.host, game.input_state, true);
    for (const sound effect : looping_effects) game.mixer.pause(effect);

    for (button& each : game.room.all<button>()) {
        if (each.highlighted) game.menu_memory.prev_highlighted = each.index;
        // Only buttons that were enabled get the mark, so closing the dialog cannot enable one
        // that the screen itself had disabled.
        if (!each.disabled && !each.for_dialog) each.disabled = each.disabled_for_pause = true;
    }
}

void dialog::create_dialog_button(int place, int first_index) {
    const int count = static_cast<int>(answers.size());
    const double top = layout::centre.y + dialog_height / 2 - answer_margin - answer_size.y;
    // Left and right wrap round within the answers. Adding count keeps the remainder from going
    // negative: of three, the first has (0 - 1 + 3) % 3 = 2, the last, on its left. A lone answer
    // is its own neighbour and keeps the focus.
    const auto beside = [&](int step) { return first_index + (place + step + count) % count; };
    add_button(game, {.text = answers[place].caption,
                      .box = grid{.top = top, .columns = count, .cell = answer_size}[place],
                      .index = first_index + place,
                      .go = {beside(-1), beside(1), neighbours::blocked, neighbours::blocked},
                      .pressed_by = answers[place].pressed_by,
                      .center_text = true,
                      .for_dialog = true,
                      .action = answers[place].action});
}

void dialog::destroyed() {
    game.frame_state.dialog_exists = false;
    game.pause_state.pause_for_dialog = false;
    // A transition still under way keeps the game paused after the dialog has gone.
    game.pause_state.pause = game.pause_state.pause_for_transition;
    if (game.frame_state.hud_exists) set_cursor_visible(game.host, game.input_state, false);
    for (const sound effect : looping_effects) game.mixer.resume(effect);
    // Last, so that whatever the callback sets is not overwritten by the lines above.
    if (on_close) on_close();
}

void dialog::draw(const viewport& view) const {
    draw_panel();
    draw_title();
    draw_fitted_text(game, at(0, title_height + text_height / 2), text, text_width, body_style);
    if (draw_extras) draw_extras(*this);
    draw_hud_over_dialog(game, view);
}

void dialog::draw_panel() const {
    const display_metrics& display = game.display_metrics;
    // On whole pixels, so that the border shows as thick on every side.
    const rectangle panel =
        display.on_pixels(to_screen(display, rectangle::around(layout::centre, {panel_width, dialog_height})));
    game.canvas.draw_rectangle(display.screen().grown(1), {dialog_tint_color, dialog_tint_alpha});
    // The border is a larger shape underneath; the panel drawn next covers all of it but the rim.
    game.canvas.draw_rounded(panel.grown(display.line_on_pixels(dialog_border_size * display.s)), dialog_roundness,
                             dialog_border_color);
    game.canvas.draw_rounded(panel, dialog_roundness, {dialog_color_1, dialog_color_2});
}

void dialog::draw_title() const {
    const vec2 corner = at(picture_margin - panel_width / 2, picture_margin);
    game.canvas.draw_picture(image, rectangle::at(corner, picture_size * game.display_metrics.s));
    // The title is centred, so the picture's room is kept free on both sides: 700 - 2 * (64 + 20)
    // = 532.
    const double room = panel_width - 2 * (picture_size.x + 2 * picture_margin);
    draw_fitted_text(game, at(0, title_height / 2), title, room, title_style);
}

dialog& display_text_dialog(game& game, std::string title, std::string text) {
    return open_dialog(game, {.title = std::move(title), .text = std::move(text), .answers = {ok_answer(game)}});
}

dialog_answer ok_answer(game& game) {
    return closing_answer(game, str_ok);
}

dialog_answer cancel_answer(game& game) {
    return closing_answer(game, str_cancel);
}

// Compares the purpose alone, so a dialog of another purpose does not count.
bool dialog_is_open(const game& game, dialog_purpose purpose) {
    return std::ranges::any_of(game.room.all<dialog>(), [&](const dialog& each) { return each.purpose == purpose; });
}

void dismiss_dialog(game& game) {
    if (!game.room.exists<dialog>()) return;
    for (dialog& each : game.room.all<dialog>()) each.destroy();
    // Taken and reset in one go, so that an index from this dialog is not used again for a later
    // one.
    const int had_focus = std::exchange(game.menu_memory.prev_highlighted, -1);
    for (button& each : game.room.all<button>()) {
        each.highlighted = each.index == had_focus;
        // Clears the mark as it reads it, and leaves alone the buttons that were disabled before
        // the dialog.
        if (std::exchange(each.disabled_for_pause, false)) each.disabled = false;
        if (each.for_dialog) each.destroy();
    }
}

void highlight_dialog_button(game& game) {
    clear_focus(game);
    const auto buttons = game.room.all<button>();
    const auto first = std::ranges::find_if(buttons, &button::for_dialog);
    // In pointer mode nothing is focused; watch_for_key_navigation calls this again once a key is
    // used. A dialog without answers leaves no focus at all.
    if (first != buttons.end()) (*first).highlighted = game.input_state.key_nav;
}

} // namespace fobby
