#include "core/theme.h"
#include "host/sdl/offscreen_display.h"
#include "menus/menu_player.h"

#include <cmath>

namespace fobby {
namespace {

constexpr colour bar_track = rgb(0xb6c0cb);

struct run {
    colour tint;
    int pixels;
    bool operator==(const run&) const = default;
};

/// Down one column, the colours met in turn and how many pixels each covers.
std::vector<run> runs_down(const snapshot& frame, int x, int top, int bottom) {
    std::vector<run> runs;
    for (int y = top; y < bottom; ++y) {
        if (runs.empty() || !(runs.back().tint == frame.at(x, y)))
            runs.push_back({frame.at(x, y), 1});
        else
            ++runs.back().pixels;
    }
    return runs;
}

/// From the top of a value bar, through its filled part, down to the button's bottom border.
std::vector<run> bar_and_border(const snapshot& frame, const button& value, double s) {
    const rectangle body = value.on_screen();
    auto column = runs_down(frame, static_cast<int>(body.x1 + 0.4 * body.width()), static_cast<int>(body.y2 - 14 * s),
                            static_cast<int>(body.y2 + 2));
    const auto track = std::ranges::find(column, bar_track, &run::tint);
    if (std::distance(track, column.end()) < 5) return column;
    return {track, track + 5};
}

} // namespace

// Without smoothed edges, as in a window on a software renderer, a line thinner than a pixel shows or not by where it
// happens to sit.
TEST(button_pixels, equal_value_buttons_show_the_same_bar_and_border_at_any_window_size) {
    for (const vec2 window : {vec2(1000, 560), vec2(960, 480), vec2(800, 600), vec2(1366, 768), vec2(1920, 1080)}) {
        const opened<offscreen_display> display = offscreen_display::open(window, FOBBY_ASSETS_DIR, false);
        ASSERT_TRUE(display) << display.failure;
        menu_player play({.real_renderer = &display->renderer()},
                         [&](scripted_host& host) { host.screen.pixels = window; });
        play.enter(room_id::settings_display);
        play.rest();
        play.draw();
        const snapshot frame = display->last_frame();
        const double s = play.game.display_metrics.s;

        const auto first = bar_and_border(frame, *play.find("Contrast: 0"), s);
        ASSERT_EQ(first.size(), 5) << window.x << " x " << window.y;
        EXPECT_EQ(first[1].tint, theme::mn_btn_arrow_normal);
        EXPECT_EQ(first[2].tint, bar_track) << "the rim below the filled part";
        EXPECT_EQ(first[4].tint, theme::mn_btn_border_color);
        for (const char* caption : {"Brightness: 0", "Saturation: 0"}) {
            const auto other = bar_and_border(frame, *play.find(caption), s);
            ASSERT_EQ(other.size(), 5) << caption << " at " << window.x << " x " << window.y;
            for (std::size_t part = 0; part < 5; ++part) {
                EXPECT_EQ(other[part].pixels, first[part].pixels)
                    << caption << ", part " << part << " at " << window.x << " x " << window.y;
            }
        }
    }
}

} // namespace fobby
