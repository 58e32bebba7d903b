#include "core/theme.h"
#include "host/sdl/offscreen_display.h"
#include "input/in_game_input.h"
#include "menus/dialog.h"
#include "scripted_game.h"
#include "support/pixel_shapes.h"

#include <gtest/gtest.h>

#include <array>

namespace fobby {
namespace {

constexpr std::string_view bare_level = "size = [1200, 1200]\norb = [{ x = 1100, y = 1100 }]\n"
                                        "player = [{ x = 400, y = 400 }]\n";

/// A finger rests between pixels, and moves the stick by less than its dead zone, so that the player stands.
constexpr vec2 stick_finger{0.25, 0.6};
constexpr vec2 finger_between_pixels{0.4, 0.3};
constexpr vec2 knob_reach{5.3, 2.6};
constexpr double base_radius = 80; // in design units

// From 2400 x 1080 on, the screen shows between black bars, and in most of these just where it fits falls between
// pixels.
constexpr std::array phones_and_tablets{vec2(1334, 750),  vec2(2048, 1536), vec2(854, 480),  vec2(1280, 720),
                                        vec2(2400, 1080), vec2(1200, 1000), vec2(800, 1280), vec2(1080, 2400),
                                        vec2(450, 450),   vec2(2000, 700),  vec2(3000, 900), vec2(1999, 701)};

/// A bare level on a phone or tablet of this size, drawn without smoothed edges, with a finger on the stick. The
/// frame is drawn twice, the second time without the touch controls and the stick, so that what changed is theirs.
void with_touch_level(vec2 window, const auto& look) {
    const opened<offscreen_display> display = offscreen_display::open(window, FOBBY_ASSETS_DIR, false);
    ASSERT_TRUE(display) << display.failure;
    scripted_game play({.platform = {.code = platform_code::android}, .real_renderer = &display->renderer()},
                       [&](scripted_host& host) {
                           host.screen.pixels = window;
                           host.assets["levels/level_1_2.toml"] = bare_level;
                       });
    play.enter_level(2);
    dismiss_dialog(play.game);
    const vec2 finger = glm::round(stick_finger * play.game.display_metrics.size()) + finger_between_pixels;
    play.point(finger, true, 1);
    play.run(2);
    play.point(finger + knob_reach, true, 1);
    play.run(2);
    play.draw();
    const snapshot with = display->last_frame();
    // The hud leaves the touch layer out for two players, and the frame is drawn again just as it stands.
    play.game.party.two_player = true;
    play.draw();
    look(with, display->last_frame(), play, finger);
}

const in_game_input& control(const scripted_game& play, action index) {
    for (const in_game_input& each : play.game.room.all<in_game_input>()) {
        if (each.index == index) return each;
    }
    return *play.game.room.first<in_game_input>();
}

} // namespace

// Without smoothed edges, as in a window on a software renderer, a round corner or a ring that sits between pixels
// comes out lopsided.
TEST(touch_pixels, equal_controls_show_the_same_mirrored_corners_at_any_window_size) {
    for (const vec2 window : phones_and_tablets) {
        with_touch_level(window, [&](const snapshot& with, const snapshot& without, const scripted_game& play, vec2) {
            const display_metrics& display = play.game.display_metrics;
            const pixel_test changed = [&](int x, int y) { return !(with.at(x, y) == without.at(x, y)); };
            const insets pause = shape_within(changed, display, control(play, action::pause).box());
            const insets jump = shape_within(changed, display, control(play, action::jump).box());
            expect_mirrored(pause, "pause", window);
            expect_mirrored(jump, "jump", window);
            EXPECT_EQ(pause.left, jump.left) << "two controls of one height, at " << window.x << " x " << window.y;
        });
    }
}

TEST(touch_pixels, the_stick_and_its_knob_are_round_under_a_finger_between_pixels) {
    for (const vec2 window : phones_and_tablets) {
        with_touch_level(
            window, [&](const snapshot& with, const snapshot& without, const scripted_game& play, vec2 finger) {
                const display_metrics& display = play.game.display_metrics;
                const pixel_test changed = [&](int x, int y) { return !(with.at(x, y) == without.at(x, y)); };
                const rectangle stick_area = rectangle::around(finger, vec2(2 * base_radius * display.s));
                const insets stick = shape_within(changed, display, stick_area);
                expect_mirrored(stick, "stick", window);
                EXPECT_EQ(stick.width, stick.left.size()) << "stick at " << window.x << " x " << window.y;
                // Only the knob is white where the stick stands.
                const pixel_test knob = [&](int x, int y) { return with.at(x, y) == theme::input_pressed_image_color; };
                expect_mirrored(shape_within(knob, display, stick_area), "knob", window);
            });
    }
}

} // namespace fobby
