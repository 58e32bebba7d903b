/*
 * Checks the arithmetic of the screen size, the choice of fog and the breaking of text, on a host
 * that records what it is told. The fog tests read the last shader and parameters it was sent, so
 * the order of calls matters. With shaders, a camera must be looked through before the fog is set
 * up.
 */
#include "core/game.h"
#include "host/scripted/scripted_host.h"

#include <glm/common.hpp>
#include <gmock/gmock.h>

namespace fobby {

TEST(display_metrics, the_screen_follows_the_window_within_bounds) {
    struct row {
        vec2 window;
        int cameras;
        vec2 screen;
        bool surface;
        bool surface_before = false;
        bool always_surface = false;
    };
    // The shape is kept between 1.333 and 1.9, or 3 with two cameras: 1200 wide gives 1200 / 1.333
    // = 900.23 high, and 500 high gives 950 or 1500 wide. A window whose shorter side is 400 is
    // scaled by 480 / 400 = 1.2, so 640 x 400 becomes 768 x 480.
    for (const row& each : std::initializer_list<row>{
             {{1024, 768}, 1, {1024, 768}, false},
             {{1200, 1000}, 1, {1200, 900.23}, true},
             {{2560, 1080}, 2, {2560, 1080}, false},
             {{2560, 1080}, 2, {2560, 1080}, true, true},
             {{1024, 768}, 1, {1024, 768}, false, true},
             {{1024, 768}, 1, {1024, 768}, true, false, true},
             {{2000, 500}, 2, {1500, 500}, true},
             {{2000, 500}, 1, {950, 500}, true},
             {{640, 400}, 1, {768, 480}, false},
             {{400, 800}, 1, {480, 360.09}, true},
             {{600, 800}, 1, {600, 450.11}, true},
         }) {
        display_metrics display;
        // Where the shape needs no surface, one already in use is kept with two cameras and
        // dropped with one.
        display.frame_surface = each.surface_before;
        display.update_display_size(each.window, each.cameras, each.always_surface);
        // A window without height must change nothing, so the checks below still see the row's own
        // size.
        display.update_display_size({800, 0}, 1, false);
        EXPECT_NEAR(point_distance(display.size(), each.screen), 0, 0.01) << each.window.x << " x " << each.window.y;
        EXPECT_EQ(display.frame_surface, each.surface);
        EXPECT_NEAR(point_distance(display.from_window(each.window / 2.0), each.screen / 2.0), 0, 0.01);
        // Between black bars too, the screen is shown from a corner of a pixel to a corner of a pixel.
        for (const vec2 corner : {display.to_window({}), display.to_window(display.size())}) {
            EXPECT_NEAR(point_distance(corner, glm::round(corner)), 0, 1e-9) << each.window.x << " x " << each.window.y;
        }
    }
}

TEST(render_state, fog_needs_a_camera_changes_only_from_off_and_comes_back_after_a_scope) {
    scripted_host host;
    game game(host);
    render_state& render = game.render_state;
    game.level_look.set(look::winter_day);
    render.fog_setup();
    // No camera has been looked through yet, so the fog stays off although the look is already
    // set.
    EXPECT_EQ(host.blind.last_shader, shader::shd_passthrough);

    render.look_through({}, 0);
    render.fog_setup();
    // The fog is on by now, so this request is passed over and fog_start stays at 300.
    render.set_fog_preset(fog_preset::winter_day_glitter);
    EXPECT_EQ(host.blind.last_shader, shader::shd_fog);
    EXPECT_EQ(host.blind.last_params.fog_start, 300);
    {
        const auto glitter = render.with_fog(fog_preset::winter_day_glitter);
        // It is day, so the night scope leaves the glitter's 110 as it is. Both scopes end at the
        // brace, which brings back the 300.
        const auto not_by_day = render.with_night_fog();
        EXPECT_EQ(host.blind.last_params.fog_start, 110);
    }
    EXPECT_EQ(host.blind.last_params.fog_start, 300);
}

TEST(render_state, plain_fog_takes_every_preset_asked_for) {
    scripted_host host({.platform = {.code = platform_code::macos, .version = system_version(10, 6, 8)}});
    game game(host);
    render_state& render = game.render_state;
    game.level_look.set(look::winter_day);
    // This system gets fixed-function fog, which comes on here without a camera and takes a new
    // preset even while it is on.
    render.fog_setup();
    EXPECT_EQ(host.blind.last_shader, shader::fixed_function);
    EXPECT_EQ(host.blind.last_params.fog_start, 300);
    render.set_fog_preset(fog_preset::winter_day_glitter);
    EXPECT_EQ(host.blind.last_params.fog_start, 110);
}

TEST(render_state, summer_fog_depends_on_the_room_and_the_machine) {
    const auto summer_fog = [](room_id room, platform_info platform) {
        scripted_host host({.platform = platform});
        game game(host);
        game.current_room = room;
        game.render_state.look_through({}, 0);
        game.render_state.fog_setup();
        return std::pair(host.blind.last_shader, host.blind.last_params.fog_colour);
    };
    const platform_info old_mac{.code = platform_code::macos, .version = system_version(10, 6, 8)};
    EXPECT_EQ(summer_fog(room_id::level_1_1, {}), std::pair(shader::shd_fog_rain, bgr(858654)));
    EXPECT_EQ(summer_fog(room_id::level_b_3, {}), std::pair(shader::shd_fog_rain, bgr(884978)));
    EXPECT_EQ(summer_fog(room_id::level_1_1, old_mac), std::pair(shader::fixed_function, bgr(4352)));
}

TEST(canvas, text_breaks_at_marks_and_wraps_at_spaces) {
    scripted_host host;
    game game(host);
    // Exactly as wide as "one two", so "three" has to wrap.
    const text_style narrow{.wrap_width = host.blind.text_width("one two", fnt_medium.face)};
    game.canvas.draw_text({}, "one two three##unbreakable", narrow);
    EXPECT_THAT(host.blind.lines_drawn, testing::ElementsAre("one two", "three", "unbreakable"));
    // Three marks make four lines: three steps of 27 and the height of the last line. Empty text
    // has no line at all, and so no height.
    EXPECT_EQ(game.canvas.text_size("###", narrow).y, 3 * 27 + fnt_medium.line_height);
    EXPECT_EQ(game.canvas.text_size("", narrow).y, 0);
}

} // namespace fobby
