/*
 * Holds the colours, sizes and alphas of touch controls, menu buttons and dialogs as compile-time
 * constants. Each menu button state has its own border, fill and text values, so a change to one
 * state leaves the others as they were. Where a fill has two colours, both hold the same value
 * here. The constants are inline, so the sources that include this header share one definition of
 * each.
 */
#pragma once

#include "core/picture.h"
#include "host/colour.h"

// The look of everything flat. Sizes are units of the 1024 x 768 design canvas.

namespace fobby::theme {

// On-screen touch controls.
inline constexpr double input_roundness = 16;
inline constexpr double input_padding = 10;

inline constexpr colour input_color_1 = black;
inline constexpr colour input_color_2 = black;
// Alphas run from 0, invisible, to 1, opaque. Under ordinary blending, black at 0.5 halves what
// lies behind it: a channel of 200 comes out as 100.
inline constexpr double input_alpha = 0.5;
inline constexpr colour input_border_color = black;
// Size and alpha are both 0, so no border shows; its colour matters only once both are raised.
inline constexpr double input_border_size = 0;
inline constexpr double input_border_alpha = 0;
inline constexpr colour input_image_color = white;
inline constexpr double input_image_alpha = 1;

inline constexpr colour input_pressed_color_1 = rgb(0x1f4e29);
inline constexpr colour input_pressed_color_2 = rgb(0x1f4e29);
inline constexpr double input_pressed_alpha = 0.8;
inline constexpr colour input_pressed_border_color = rgb(0x222222);
inline constexpr double input_pressed_border_size = 0;
inline constexpr double input_pressed_border_alpha = 0;
inline constexpr colour input_pressed_image_color = white;
inline constexpr double input_pressed_image_alpha = 1;

// Menu screens and their buttons.
inline constexpr picture mn_background_image = picture::menu_background;
inline constexpr colour mn_title_color = rgb(0xeeeeee);
// At a display scale of 2 this radius spans 10 pixels, whereas dialog_roundness stays at 5.
inline constexpr double mn_btn_roundness = 5;

inline constexpr colour mn_btn_border_color = black;
// All four button states use a border of 3, so the outline keeps its width when the state changes.
inline constexpr double mn_btn_border_size = 3;
inline constexpr colour mn_btn_back_1 = rgb(0x1f4e29);
inline constexpr colour mn_btn_back_2 = rgb(0x1f4e29);
inline constexpr colour mn_btn_text_color = white;

inline constexpr colour mn_btn_highlight_border_color = rgb(0x222222);
inline constexpr double mn_btn_highlight_border_size = 3;
inline constexpr colour mn_btn_highlight_back_1 = rgb(0x28611f);
inline constexpr colour mn_btn_highlight_back_2 = rgb(0x28611f);
inline constexpr colour mn_btn_text_highlight_color = rgb(0xffff00);

inline constexpr colour mn_btn_pressed_border_color = rgb(0x222222);
inline constexpr double mn_btn_pressed_border_size = 3;
inline constexpr colour mn_btn_pressed_back_1 = rgb(0x1f3d29);
inline constexpr colour mn_btn_pressed_back_2 = rgb(0x1f3d29);
inline constexpr colour mn_btn_text_pressed_color = rgb(0xf3ee1d);

inline constexpr colour mn_btn_disabled_border_color = rgb(0x555555);
inline constexpr double mn_btn_disabled_border_size = 3;
inline constexpr colour mn_btn_disabled_back_1 = rgb(0x447454);
inline constexpr colour mn_btn_disabled_back_2 = rgb(0x447454);
inline constexpr colour mn_btn_text_disabled_color = rgb(0xbbbbbb);

inline constexpr colour mn_btn_arrow_normal = rgb(0x173b35);
inline constexpr colour mn_btn_arrow_highlighted = rgb(0x174740);
inline constexpr colour mn_btn_arrow_pressed = rgb(0x172e28);
inline constexpr colour mn_btn_arrow_disabled = rgb(0x34584e);

// Dialogs.
inline constexpr colour dialog_color_1 = rgb(0x326113);
inline constexpr colour dialog_color_2 = rgb(0x326113);
inline constexpr colour dialog_border_color = black;
inline constexpr double dialog_border_size = 4;
inline constexpr double dialog_roundness = 5; // in screen pixels, at every scale
inline constexpr colour dialog_title_color = white;
inline constexpr colour dialog_text_color = white;
// The hud's banner takes this tint and its alpha too, so a change here also alters the backdrop of
// a finished level.
inline constexpr colour dialog_tint_color = black;
inline constexpr double dialog_tint_alpha = 0.5;

} // namespace fobby::theme
