#include "core/theme.h"
#include "host/sdl/offscreen_display.h"
#include "menus/menu_player.h"
#include "support/pixel_shapes.h"

#include <array>
#include <functional>

namespace fobby {
namespace {

constexpr colour bar_track = rgb(0xb6c0cb);

/// Windows too tall or too wide for the screen, which shows between black bars: in most, just where it fits falls
/// between pixels.
constexpr std::array letter_boxed{vec2(1200, 1000), vec2(1000, 1000), vec2(800, 1280), vec2(450, 450),
                                  vec2(2000, 700),  vec2(3000, 900),  vec2(1999, 701)};

/// These windows, and then the letter-boxed ones.
std::vector<vec2> and_letter_boxed(std::initializer_list<vec2> windows) {
    std::vector<vec2> all(windows);
    all.insert(all.end(), letter_boxed.begin(), letter_boxed.end());
    return all;
}

struct run {
    colour tint;
    int pixels;
    bool operator==(const run&) const = default;
};

/// From a pixel on, one step at a time, the colours met in turn and how many pixels each covers.
std::vector<run> runs_from(const snapshot& frame, glm::ivec2 from, glm::ivec2 step, int pixels) {
    std::vector<run> runs;
    for (glm::ivec2 at = from; pixels-- > 0; at += step) {
        if (runs.empty() || !(runs.back().tint == frame.at(at.x, at.y)))
            runs.push_back({frame.at(at.x, at.y), 1});
        else
            ++runs.back().pixels;
    }
    return runs;
}

/// A point of the screen layer, as the pixel of the window under it.
glm::ivec2 pixel_under(const display_metrics& display, vec2 point) {
    return glm::ivec2(display.to_window(point));
}

/// From the top of a value bar, through its filled part, down to the button's bottom border.
std::vector<run> bar_and_border(const snapshot& frame, const button& value, const display_metrics& display) {
    const rectangle body = value.on_screen();
    const glm::ivec2 top = pixel_under(display, {body.x1 + 0.4 * body.width(), body.y2 - 14 * display.s});
    auto column = runs_from(frame, top, {0, 1}, pixel_under(display, body.corner() + body.size()).y + 3 - top.y);
    const auto track = std::ranges::find(column, bar_track, &run::tint);
    if (std::distance(track, column.end()) < 5) return column;
    return {track, track + 5};
}

/// Outwards from inside a button's border through its arrow, the pixels of the border's colour and of the arrow's.
std::vector<run> arrow_outwards(const snapshot& frame, const button& value, int side, const display_metrics& display) {
    const rectangle body = value.on_screen();
    const double inside = 6 * display.s;
    const glm::ivec2 from = pixel_under(display, {side < 0 ? body.x1 + inside : body.x2 - inside, body.centre().y});
    const int reach = static_cast<int>(body.height() + 3 * inside);
    std::vector<run> dark = runs_from(frame, from, {side, 0}, reach);
    std::erase_if(dark, [](const run& each) {
        return !(each.tint == theme::mn_btn_border_color) && !(each.tint == theme::mn_btn_arrow_normal);
    });
    return dark;
}

/// What `go` leads to, drawn without smoothed edges in a window of this size.
void drawn_in(vec2 window, const std::function<void(menu_player&)>& go, const auto& look) {
    const opened<offscreen_display> display = offscreen_display::open(window, FOBBY_ASSETS_DIR, false);
    ASSERT_TRUE(display) << display.failure;
    menu_player play({.real_renderer = &display->renderer()},
                     [&](scripted_host& host) { host.screen.pixels = window; });
    go(play);
    play.draw();
    look(display->last_frame(), play, play.game.display_metrics);
}

void with_display_settings(vec2 window, const auto& look) {
    drawn_in(
        window,
        [](menu_player& play) {
            play.enter(room_id::settings_display);
            play.rest();
        },
        look);
}

/// The pixels of a colour round a box of the screen layer.
insets shape_of(colour tint, const snapshot& frame, const display_metrics& display, const rectangle& box) {
    return shape_within([&](int x, int y) { return frame.at(x, y) == tint; }, display, box);
}

/// How many black pixels lie round a filled panel, straight out from the middle of its left, right, top and bottom.
std::array<int, 4> black_round(const snapshot& frame, const insets& fill) {
    const glm::ivec2 end = fill.corner + glm::ivec2(fill.width, static_cast<int>(fill.left.size())) - 1;
    const glm::ivec2 middle = (fill.corner + end) / 2;
    const auto black_from = [&](glm::ivec2 from, glm::ivec2 step) {
        const std::vector<run> outwards = runs_from(frame, from, step, 20);
        return outwards.front().tint == black ? outwards.front().pixels : 0;
    };
    return {black_from({fill.corner.x - 1, middle.y}, {-1, 0}), black_from({end.x + 1, middle.y}, {1, 0}),
            black_from({middle.x, fill.corner.y - 1}, {0, -1}), black_from({middle.x, end.y + 1}, {0, 1})};
}

} // namespace

// Without smoothed edges, as in a window on a software renderer, a line thinner than a pixel shows or not by where it
// happens to sit.
TEST(button_pixels, equal_value_buttons_show_the_same_bar_and_border_at_any_window_size) {
    for (const vec2 window : and_letter_boxed({vec2(1000, 560), vec2(960, 480), vec2(800, 600), vec2(1366, 768),
                                               vec2(1920, 1080), vec2(640, 400), vec2(480, 300)})) {
        with_display_settings(window, [&](const snapshot& frame, menu_player& play, const display_metrics& metrics) {
            const auto first = bar_and_border(frame, *play.find("Contrast: 0"), metrics);
            ASSERT_EQ(first.size(), 5) << window.x << " x " << window.y;
            EXPECT_EQ(first[1].tint, theme::mn_btn_arrow_normal);
            EXPECT_EQ(first[2].tint, bar_track) << "the rim below the filled part";
            EXPECT_EQ(first[4].tint, theme::mn_btn_border_color);
            for (const char* caption : {"Brightness: 0", "Saturation: 0"}) {
                const auto other = bar_and_border(frame, *play.find(caption), metrics);
                ASSERT_EQ(other.size(), 5) << caption << " at " << window.x << " x " << window.y;
                for (std::size_t part = 0; part < 5; ++part) {
                    EXPECT_EQ(other[part].pixels, first[part].pixels)
                        << caption << ", part " << part << " at " << window.x << " x " << window.y;
                }
            }
        });
    }
}

TEST(button_pixels, the_two_arrows_of_a_value_button_mirror_each_other_at_any_window_size) {
    for (const vec2 window :
         and_letter_boxed({vec2(960, 480), vec2(800, 600), vec2(1280, 720), vec2(1920, 1080), vec2(2560, 1440)})) {
        with_display_settings(window, [&](const snapshot& frame, menu_player& play, const display_metrics& metrics) {
            const button& value = *play.find("Contrast: 0");
            const auto left = arrow_outwards(frame, value, -1, metrics);
            EXPECT_EQ(left.size(), 4) << "border, the arrow's border, the arrow and its tip";
            EXPECT_EQ(left, arrow_outwards(frame, value, 1, metrics)) << window.x << " x " << window.y;
        });
    }
}

// A round corner that sits between pixels comes out lopsided.
TEST(button_pixels, equal_buttons_show_the_same_mirrored_corners_at_any_window_size) {
    for (const vec2 window : and_letter_boxed({vec2(1280, 720), vec2(1366, 768), vec2(640, 400)})) {
        with_display_settings(window, [&](const snapshot& frame, menu_player& play, const display_metrics& metrics) {
            const auto border = [&](std::string_view caption) {
                return shape_of(black, frame, metrics, play.find(caption)->on_screen());
            };
            const insets frame_rate = border("Max Frame Rate: 60");
            expect_mirrored(frame_rate, "a button's border", window);
            EXPECT_EQ(border("Display Frame Rate: Off").left, frame_rate.left) << window.x << " x " << window.y;
        });
    }
}

// The mouse stands for the middle of the pixel that it is on.
TEST(button_pixels, the_pointer_finds_a_button_on_every_pixel_that_shows_it_and_on_none_beside_it) {
    for (const vec2 window : and_letter_boxed({vec2(1280, 720), vec2(1920, 1080), vec2(1366, 768), vec2(640, 400)})) {
        with_display_settings(window, [&](const snapshot& frame, menu_player& play, const display_metrics& metrics) {
            const std::string caption = "Max Frame Rate: 60";
            const insets shown = shape_of(black, frame, metrics, play.find(caption)->on_screen());
            ASSERT_FALSE(shown.left.empty()) << window.x << " x " << window.y;
            const glm::ivec2 first = shown.corner;
            const glm::ivec2 last = first + glm::ivec2(shown.width, static_cast<int>(shown.left.size())) - 1;
            const glm::ivec2 middle = (first + last) / 2;
            const auto focus_at = [&](glm::ivec2 pixel) {
                play.host.devices.pointers[0].position = vec2(pixel) + 0.5;
                play.run(2);
                return play.focus() == caption;
            };
            // A new screen lets the pointer take over from the keys once it has moved a few times.
            for (const int x : {0, 1, 2}) focus_at({x, 0});
            for (const auto& [pixel, side] : {std::pair{glm::ivec2(first.x, middle.y), "left"},
                                              {glm::ivec2(last.x, middle.y), "right"},
                                              {glm::ivec2(middle.x, first.y), "top"},
                                              {glm::ivec2(middle.x, last.y), "bottom"}}) {
                const glm::ivec2 outwards = glm::sign(pixel - middle);
                EXPECT_TRUE(focus_at(pixel)) << side << " at " << window.x << " x " << window.y;
                EXPECT_FALSE(focus_at(pixel + outwards))
                    << "beside the " << side << " at " << window.x << " x " << window.y;
            }
        });
    }
}

TEST(button_pixels, a_dialog_shows_its_border_as_thick_on_every_side_at_any_window_size) {
    for (const vec2 window : and_letter_boxed({vec2(1280, 720), vec2(1366, 768), vec2(640, 400)})) {
        drawn_in(
            window, [](menu_player& play) { play.enter_level(2); },
            [&](const snapshot& frame, menu_player& play, const display_metrics& metrics) {
                // The panel lies well inside the screen, and the room round the box looked in stays in the window.
                const insets panel = shape_of(theme::dialog_color_1, frame, metrics, metrics.screen().grown(-4));
                expect_mirrored(panel, "the dialog's panel", window);
                const std::array<int, 4> border = black_round(frame, panel);
                EXPECT_GT(border[0], 0) << window.x << " x " << window.y;
                EXPECT_THAT(border, testing::Each(border[0])) << window.x << " x " << window.y;
                // It has the focus.
                const insets answer =
                    shape_of(theme::mn_btn_highlight_border_color, frame, metrics, play.find("OK")->on_screen());
                expect_mirrored(answer, "the dialog's button", window);
            });
    }
}

} // namespace fobby
