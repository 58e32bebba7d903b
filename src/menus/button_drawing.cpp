#include "core/theme.h"
#include "menus/button.h"
#include "menus/layout.h"

namespace fobby {
namespace {

using namespace theme;

constexpr colour key_flash_border = rgb(0xcccccc);
constexpr colour bar_track = rgb(0xb6c0cb);
constexpr double locked_alpha = 0.5;

constexpr double picture_inset = mn_btn_border_size + 1;
constexpr double picture_corner = mn_btn_border_size + 2;
constexpr double picture_gap = 6;
constexpr double text_inset = 4;
constexpr double text_clearance = 8; // a long caption shrinks before it comes nearer to the border
constexpr double bar_inset = 5;
constexpr double bar_height = 5;

// The middle of each line, below the middle of the button.
constexpr double lone_line = -4;
constexpr double first_line = -19.5;
constexpr double second_line = 9;
constexpr double raised_for_bar = -3;

colour arrow_colour(arrow_state state, bool disabled) {
    constexpr std::array by_state{mn_btn_arrow_normal, mn_btn_arrow_highlighted, mn_btn_arrow_pressed};
    return disabled ? mn_btn_arrow_disabled : by_state.at(static_cast<std::size_t>(state));
}

} // namespace

struct button::look {
    double border_size;
    colour border;
    colour fill_1;
    colour fill_2;
    colour text;
};

const button::look& button::current_look() const {
    // clang-format off
    static constexpr look flashing{mn_btn_pressed_border_size, key_flash_border,
                                   mn_btn_pressed_back_1, mn_btn_pressed_back_2, mn_btn_text_pressed_color};
    static constexpr look locked{mn_btn_disabled_border_size, mn_btn_disabled_border_color,
                                 mn_btn_disabled_back_1, mn_btn_disabled_back_2, mn_btn_text_disabled_color};
    static constexpr look pushed{mn_btn_pressed_border_size, mn_btn_pressed_border_color,
                                 mn_btn_pressed_back_1, mn_btn_pressed_back_2, mn_btn_text_pressed_color};
    static constexpr look focused{mn_btn_highlight_border_size, mn_btn_highlight_border_color,
                                  mn_btn_highlight_back_1, mn_btn_highlight_back_2, mn_btn_text_highlight_color};
    static constexpr look normal{mn_btn_border_size, mn_btn_border_color,
                                 mn_btn_back_1, mn_btn_back_2, mn_btn_text_color};
    // clang-format on
    if (blink) return flashing;
    if (is_locked()) return locked;
    if (!pause_allows()) return normal;
    if (pressed) return pushed;
    return highlighted ? focused : normal;
}

void button::draw(const viewport& /*view*/) const {
    draw_menu_button(current_look());
    if (draw_marks) draw_marks(*this);
    if (bar) draw_bar();
    if (show_present && game.frame_state.dialog_exists) draw_present();
}

/// The marker overhangs the neighbours, so it comes last; but never over a dialog.
void button::draw_after(const viewport& /*view*/) const {
    if (show_present && !game.frame_state.dialog_exists) draw_present();
}

double button::picture_side() const {
    return image == picture::none ? 0 : box.height() - 2 * picture_inset;
}

void button::draw_menu_button(const look& style) const {
    const display_metrics& display = game.display_metrics;
    const double s = display.s;
    // On whole pixels, so that a row of equal buttons shows equal borders.
    const rectangle body = display.on_pixels(on_screen());
    const vec2 border = display.line_on_pixels(style.border_size * s);
    // A picture fills a captionless tile nearly to its border, so a lighter fill alone leaves the focus hard to
    // find; such a tile shows its focus in its border, in the caption's colour.
    const bool lit_border = text.empty() && highlighted && pause_allows();
    game.canvas.draw_rounded(body, mn_btn_roundness * s, lit_border ? style.text : style.border);
    game.canvas.draw_rounded(body.grown(-border), mn_btn_roundness * s, {style.fill_1, style.fill_2});
    game.canvas.draw_picture(image, rectangle::at(body.corner() + picture_corner * s, vec2(picture_side() * s)),
                             {.alpha = is_locked() ? locked_alpha : 1});
    draw_captions(style);
    if (has_arrows()) draw_arrows(style);
}

/// Measured out from the button's border on whole pixels, so that an arrow's border shows as thick on either side.
void button::draw_arrows(const look& style) const {
    const display_metrics& display = game.display_metrics;
    const rectangle body = display.on_pixels(on_screen());
    const auto draw_arrow = [&](double side, double border, colour tint) {
        const auto at = [&](double out, double down) {
            const vec2 from{side < 0 ? body.x1 : body.x2, body.centre().y};
            return from + display.on_pixels(vec2(side * (layout::arrow_gap + out), down) * display.s);
        };
        const double half = box.height() / 2 - 1.75 * border;
        const double base = 1.25 * border;
        game.canvas.draw_triangle(at(base, -side * half), at(box.height() - 2.25 * border, 0), at(base, side * half),
                                  tint);
    };
    for (const auto& [side, state] : {std::pair{-1.0, left_arrow}, {1.0, right_arrow}}) {
        draw_arrow(side, 0, style.border);
        draw_arrow(side, style.border_size, arrow_colour(state, disabled));
    }
}

void button::draw_captions(const look& style) const {
    const double margin = style.border_size + text_inset;
    const double left = box.x1 + margin + (image == picture::none ? 0 : picture_side() + picture_gap);
    const double right = box.x2 - margin - marks_width;
    const double x = center_text ? box.centre().x + picture_side() / 2 : left;
    const auto draw_line = [&](const std::string& words, const font& face, double below_middle) {
        const vec2 anchor{x, box.centre().y + below_middle + (bar ? raised_for_bar : 0)};
        draw_fitted_text(game, game.display_metrics.from_canvas(anchor), words, right - left - text_clearance,
                         {.font = face,
                          .across = center_text ? halign::centre : halign::left,
                          .down = valign::middle,
                          .scale = text_size,
                          .tint = style.text});
    };
    draw_line(text, fnt_medium, text_2.empty() ? lone_line : first_line);
    if (!text_2.empty()) draw_line(text_2, fnt_small, second_line);
}

/// The track shows as a light rim round the filled part. That rim is thinner than a pixel on a small window, so the
/// bar is laid on whole pixels, with a rim of at least one, or it would come and go from one button to the next.
/// On the smallest windows the track grows to keep its filled part in sight between the rims.
void button::draw_bar() const {
    const display_metrics& display = game.display_metrics;
    const rectangle body = display.on_pixels(on_screen());
    const auto inset = [&](double design) { return display.on_pixels(vec2(design * display.s)); };
    const vec2 rim = display.line_on_pixels(display.s);
    const double bottom = body.y2 - inset(bar_inset).y;
    const rectangle track{body.x1 + inset(bar_inset + picture_side()).x,
                          bottom - std::max(inset(bar_height).y, 3 * rim.y), body.x2 - inset(bar_inset).x, bottom};
    rectangle filled = track.grown(-rim);
    filled.x2 = filled.x1 + filled.width() * std::clamp(*bar, 0.0, 1.0);
    game.canvas.draw_rectangle(track, bar_track);
    game.canvas.draw_rectangle(display.on_pixels(filled), mn_btn_arrow_normal);
}

void button::draw_present() const {
    const rectangle body = on_screen();
    const double h = body.height();
    game.canvas.draw_picture(picture::present_marker, rectangle::at({body.x2 - h / 3, body.y1 - h / 6}, vec2(h / 2)));
}

} // namespace fobby
