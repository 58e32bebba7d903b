/*
 * Drives a game on a phone by fingers to check the stick, the camera swipe, the touch controls and
 * the screen on which they are rearranged. Tests send a finger's presses, moves and lifts through
 * the fixture, which lets a frame pass after each, and then read the hero, the camera, the
 * tutorial or the stored layout. Control positions are computed from the layout as it stands, so
 * they follow a control that has been moved.
 */
#include "gameplay/playground.h"

#include <gmock/gmock.h>

namespace fobby {
namespace {

/// A phone, whose design units are pixels.
class touch : public testing::Test, public playground {
protected:
    touch() : playground({.platform = platform_code::android}) {
        host.screen.pixels = {1280, 768};
        host.screen.dpi = 400;
        run(2);
    }

    void finger(vec2 at, bool down = true, int which = 0) {
        point(at, down, which);
        run();
    }

    // The layout is in percent of the screen, measured from a control's top left corner. With xp
    // 80 and wp 20 the centre lies at 90 percent, which is pixel 1152 of 1280.
    vec2 on(action control) const {
        const control_layout& layout = game.preferences.touch_layout[control];
        return vec2(layout.xp + layout.wp / 2, layout.yp + layout.hp / 2) / 100.0 * game.display_metrics.size();
    }

    void drag(action control, vec2 to) {
        finger(on(control));
        finger(to);
        finger(to, false);
    }

    // The place is worked out anew before each press and lift, so the taps still meet a control
    // that moves in between.
    void double_tap(action control) {
        for (const bool down : {true, false, true, false}) finger(on(control), down);
    }
};

TEST_F(touch, the_stick_is_centred_on_the_first_finger_and_drives_by_its_reach) {
    finger({300, 500});
    finger({100, 100}, true, 1);
    for (const auto& [reach, strength] : {std::pair(19, 0.0), {48, 0.5}, {200, 1.0}}) {
        // One pixel off to the side of where the stick was centred, which must not count as a push
        // sideways.
        finger({301, 500 - reach});
        EXPECT_NEAR(hero().control_speed, strength, 0.001);
        EXPECT_EQ(hero().sideways, 0);
    }
    EXPECT_GT(hero().x, 400);

    host.screen.dpi = 160; // a tablet
    finger({300, 500 - 31.2});
    EXPECT_NEAR(hero().control_speed, 0.5, 0.001);
}

TEST_F(touch, a_swipe_turns_the_camera_and_ends_the_tutorial) {
    finger({900, 400}, true, 1);
    finger({890, 400}, true, 1);
    finger({890, 400}, false, 1);
    EXPECT_EQ(level().tutorial.tutorial_spot[0], hint::walk) << "a swipe before walking";
    EXPECT_THAT(lines(), testing::Contains(testing::HasSubstr("Drag on the Left Side")));
    finger({300, 500});
    finger({300, 400});
    EXPECT_EQ(level().tutorial.tutorial_spot[0], hint::jump);
    EXPECT_THAT(lines(), testing::Contains(testing::HasSubstr("Swipe on the Right Side")));
    finger({900, 400}, true, 1);
    finger({840, 400}, true, 1);
    // The camera turns half a degree for each pixel: 5 from the first swipe's 10 pixels, which
    // counted although the hint stayed, and 30 from these 60.
    EXPECT_NEAR(camera().camera_direction, 35, 1e-9);
    EXPECT_EQ(level().tutorial.tutorial_spot[0], hint::none);
}

TEST_F(touch, a_swipe_during_a_glide_turns_nothing_then_or_after) {
    finger({1200, 400}, true, 1);
    finger({1190, 400}, true, 1);
    const double facing = camera().camera_direction;
    hero().parachute_mode = true;
    finger({1000, 400}, true, 1);
    EXPECT_EQ(camera().camera_direction, facing);
    hero().parachute_mode = false;
    run();
    EXPECT_EQ(camera().camera_direction, facing);
    // Counted from 1000, where the finger was when the glide ended, 60 pixels give 30. Counted
    // from 1190, where it last turned the camera, they would give 125.
    finger({940, 400}, true, 1);
    EXPECT_NEAR(camera().camera_direction, facing + 30, 1e-9);
}

TEST_F(touch, a_jump_before_the_first_swipe_ends_the_tutorial_too) {
    finger({300, 500});
    finger({300, 400});
    finger(on(action::jump), true, 1);
    run();
    EXPECT_EQ(level().tutorial.tutorial_spot[0], hint::none);
}

TEST_F(touch, a_finger_on_a_control_works_that_and_nothing_else) {
    finger({900, 400});
    finger({900, 400}, false);
    finger(on(action::jump));
    // The finger slides 40 pixels while it holds the control. As a swipe that would turn the
    // camera by 20, and a second press would raise the jump count to 2.
    finger(on(action::jump) - vec2(40, 0));
    EXPECT_EQ(level().jump_count, 1);
    EXPECT_EQ(camera().camera_direction, 0);
    finger(on(action::jump), false);

    game.preferences.touch_layout[action::jump].xp = 5; // in the stick's half
    const vec2 standing = hero().position();
    finger(on(action::jump));
    finger(on(action::jump) - vec2(0, 40));
    run(10);
    EXPECT_EQ(hero().position(), standing);
    finger(on(action::jump), false);

    finger(on(action::pause), true, 1);
    // Pause acts when the finger lifts, whereas jump has already counted while the finger was
    // still down.
    EXPECT_FALSE(game.pause_state.pause);
    finger(on(action::pause), false, 1);
    EXPECT_TRUE(shows(dialog_purpose::pause_menu));
}

TEST_F(touch, a_mouse_works_neither_stick_nor_controls) {
    host.extension.last_pointer = pointer_kind::mouse;
    run(2);
    finger({300, 500});
    finger({300, 400});
    finger(on(action::jump), true, 1);
    run(3);
    EXPECT_EQ(hero().feet(), vec3(400, 400, 0));
}

TEST_F(touch, a_dragged_control_stays_half_on_screen_and_off_the_other) {
    enter(room_id::touch_customize);
    const control_layout& jump = game.preferences.touch_layout[action::jump];
    drag(action::jump, {2000, 2000});
    EXPECT_NEAR(jump.xp, 90, 1e-9);
    EXPECT_NEAR(jump.yp, 90, 1e-9);

    finger(on(action::jump) - vec2(20, 20));
    finger(on(action::pause));
    // The finger is not lifted, so the range below is where the control settles while the finger
    // still asks for the other's place.
    run(400);
    EXPECT_GE(jump.yp, 35.3);
    EXPECT_LT(jump.yp, 35.8);
}

TEST_F(touch, a_stored_layout_too_large_to_measure_is_kept_and_breaks_nothing) {
    enter(room_id::touch_customize);
    control_layout& jump = game.preferences.touch_layout[action::jump];
    // Turned into pixels as in on(), the centre would be -5e305 times 768, which is beyond the
    // range of a double.
    jump.yp = -1e308;
    jump.hp = 1e308;
    finger(on(action::pause));
    finger(on(action::pause), false);
    EXPECT_EQ(jump.hp, 1e308);
    EXPECT_FALSE(lines().empty());
}

TEST_F(touch, a_double_tap_sends_a_control_home_if_its_place_is_free) {
    enter(room_id::touch_customize);
    const touch_layout& layout = game.preferences.touch_layout;
    // Taken before the drag, since on() would afterwards give the new place.
    const vec2 jump_home = on(action::jump);
    drag(action::jump, {130, 690});
    drag(action::pause, jump_home);
    double_tap(action::jump);
    EXPECT_LT(layout[action::jump].xp, 10);

    // Pause has to go first: it lies on the jump control's home, which is what kept the double tap
    // above from working.
    double_tap(action::pause);
    double_tap(action::jump);
    EXPECT_EQ(layout.controls, touch_layout().controls);
}

TEST_F(touch, the_lift_that_ends_a_drag_is_neither_half_of_a_double_tap) {
    enter(room_id::touch_customize);
    const control_layout& jump = game.preferences.touch_layout[action::jump];
    const auto tap_jump = [&] {
        for (const bool down : {true, false}) finger(on(action::jump), down);
    };
    tap_jump();
    drag(action::jump, {130, 690});
    EXPECT_LT(jump.xp, 10);

    // Lets the earlier taps lapse, so that only this drag's lift could pair with the tap that
    // follows it.
    run(30);
    drag(action::jump, {120, 690});
    tap_jump();
    EXPECT_LT(jump.xp, 10);
}

} // namespace
} // namespace fobby
