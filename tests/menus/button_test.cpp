/*
 * Checks how menu buttons gain and lose the focus, and when a press acts. The first tests share a
 * fixture whose one extra button counts its actions in a number; the others walk through the
 * game's real screens and name buttons by their captions. Most of them separate pressing from
 * releasing, with frames run in between, because a button acts on release and what happens
 * meanwhile may cancel it.
 */
#include "menus/layout.h"
#include "menus/menu_player.h"

namespace fobby {
namespace {

/// A value button among the title screen's own, with the focus.
struct value_button : testing::Test {
    // The focus is cleared before the button is made, so that it alone is highlighted and keys go
    // to it. No action is given for the right arrow, and the tests show that it raises the value
    // just as the middle does.
    value_button() {
        play.host.connect_pad(0);
        play.enter(room_id::title_screen);
        clear_focus(play.game);
        const auto raise = [this] {
            ++value;
            return outcome::stayed;
        };
        made =
            &add_button(play.game, {.box = grid{.top = 100}[0], .action = raise, .left_action = [this] { --value; }});
        made->highlighted = true;
    }

    // The reading stays until the next report, so a lean lasts beyond its three frames.
    void lean(double amount) {
        play.host.devices.pads[0].report_axis(pad_axis_lh, amount);
        play.run(3);
    }

    void drag(vec2 from, vec2 to) {
        for (const auto& [at, down] : {std::pair{from, true}, {to, true}, {to, false}}) {
            play.point(at, down);
            play.run(2);
        }
    }

    menu_player play;
    button* made = nullptr;
    int value = 0;
};

// Both keys go down before one frame and up before another, so the game meets the two releases
// together and has to choose between them.
void let_go_of_enter_and_escape_together(menu_player& play) {
    play.press(key::enter);
    play.press(key::escape);
    play.run();
    play.release(key::enter);
    play.release(key::escape);
    play.run();
    play.rest();
}

} // namespace

TEST_F(value_button, side_keys_and_a_firm_push_of_a_stick_change_it_on_release) {
    // Twice up and once down leaves 1.
    play.keys({key::right, key::right, key::a});
    EXPECT_EQ(value, 1);
    for (const double amount : {0.5, 0.0}) lean(amount);
    EXPECT_EQ(value, 1) << "too light to hold the arrow";
    lean(1);
    EXPECT_EQ(value, 1);
    lean(0);
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(made->highlighted);
}

TEST_F(value_button, lets_go_of_an_arrow_held_by_a_key_when_the_focus_moves_on) {
    play.press(key::right);
    play.run(3);
    EXPECT_EQ(made->right_arrow, arrow_state::held);
    // The focus leaves while the right key is still down, so the release that follows must not
    // raise the value.
    play.tap(key::up);
    play.release(key::right);
    play.run(3);
    EXPECT_EQ(made->right_arrow, arrow_state::normal);
    // Back on it, a right key let go before it was ever held changes nothing.
    play.keys({key::down});
    play.press(key::right);
    play.release(key::right);
    play.run(3);
    EXPECT_EQ(value, 0);
}

TEST_F(value_button, lets_go_of_an_arrow_held_by_a_pad_that_is_unplugged) {
    lean(1);
    ASSERT_EQ(made->right_arrow, arrow_state::held);
    // In the test above, 0.5 was too light to take hold of the arrow. Here the arrow is held
    // already, and the same reading keeps it.
    lean(0.5);
    EXPECT_EQ(made->right_arrow, arrow_state::held) << "a stick is let go of only back near the middle";
    play.host.devices.pads[0].disconnect();
    play.run();
    EXPECT_EQ(made->right_arrow, arrow_state::normal);
    EXPECT_EQ(value, 0);
}

TEST_F(value_button, the_part_under_the_release_acts_if_the_press_began_on_the_button) {
    const rectangle box = made->on_screen();
    const vec2 left{box.x1 - 20, box.centre().y};
    const vec2 right{box.x2 + 20, box.centre().y};
    // Outside the box and near its top edge, where the arrow has already narrowed away, unlike the
    // two points level with the middle.
    const vec2 beside_the_tip{box.x2 + 70, box.y1 + 5};
    drag(box.centre(), beside_the_tip);
    drag(beside_the_tip, box.centre());
    EXPECT_EQ(value, 0);
    // Released on the right arrow this adds 1, and the way back, released on the middle, adds
    // another. The drag to the left arrow then takes 1 off.
    drag(box.centre(), right);
    drag(right, box.centre());
    EXPECT_EQ(value, 2);
    drag(box.centre(), left);
    EXPECT_EQ(value, 1);
}

TEST_F(value_button, loses_the_focus_to_a_pointer_that_leaves_after_pressing_where_it_rests) {
    const vec2 on = made->on_screen().centre();
    const vec2 away{10, 10};
    // The first moves after a change of room only wake the pointer.
    for (const vec2 at : {on - vec2(2, 0), on - vec2(1, 0), on, away, on}) {
        play.point(at, false);
        play.run(2);
    }
    // The pointer has not moved since it last took the focus, so only the press takes it now.
    for (const auto& [at, down] : {std::pair{on, true}, {away, true}, {away, false}}) {
        play.point(at, down);
        play.run(2);
        if (down && at == on) {
            EXPECT_TRUE(made->pressed);
        }
    }
    EXPECT_FALSE(made->pressed);
    EXPECT_FALSE(made->highlighted);
    EXPECT_EQ(value, 0);
}

TEST(focus, follows_links_passes_over_locked_buttons_and_wraps) {
    menu_player play;
    play.finish_levels(2);
    play.enter(room_id::level_select_1);
    // Each row starts from the button that the row before it reached, so the order matters. With
    // two levels finished the third is open, and a step to the right of it finds nothing to take
    // the focus.
    const std::vector<std::pair<key, std::string>> walk{
        {key::right, "2. Get Bouncing"}, {key::down, "3. Don't Fall"},
        {key::right, "3. Don't Fall"},   {key::down, "Back"},
        {key::tab, "1. Start Jumping"},  {key::up, "Back"},
        {key::up, "3. Don't Fall"},
    };
    for (const auto& [pressed, reached] : walk) {
        play.tap(pressed);
        EXPECT_EQ(play.focus(), reached);
    }
    // Shift stays down during the tap, which turns tab's direction round.
    play.press(key::left_shift);
    play.tap(key::tab);
    EXPECT_EQ(play.focus(), "2. Get Bouncing");
}

TEST(focus, a_move_between_press_and_release_cancels_the_press) {
    menu_player play;
    play.enter(room_id::title_screen);
    play.press(key::enter);
    play.run();
    play.keys({key::down, key::up});
    ASSERT_EQ(play.focus(), "Start") << "back on the button that the press went down on";
    play.release(key::enter);
    // Long enough for a change of room to show, had the release still acted.
    play.run(30);
    EXPECT_EQ(play.game.current_room, room_id::title_screen);
}

TEST(focus, the_pointer_takes_a_keys_press_away_with_the_focus) {
    menu_player play;
    play.enter(room_id::title_screen);
    play.press(key::enter);
    play.run();
    for (const double x : {100, 110, 120}) {
        play.point({x, 100}, false);
        play.run();
    }
    play.release(key::enter);
    play.run(3);
    EXPECT_FALSE(play.find("Start")->pressed);
    // The pointer took the focus away, so this key only brings it back to Start and opens nothing.
    play.keys({key::enter});
    EXPECT_EQ(play.game.current_room, room_id::title_screen);
    EXPECT_EQ(play.focus(), "Start");
}

TEST(focus, a_back_key_that_comes_while_the_screen_fades_in_leaves_no_press_on_show) {
    menu_player play;
    play.enter(room_id::title_screen);
    play.keys({key::down});
    play.tap(key::enter);
    // Stops as soon as the room changes, while the screen is still fading in, so that the escape
    // key comes too early to act.
    play.run_until([&] { return play.game.current_room == room_id::about; });
    play.tap(key::escape);
    play.settle();
    EXPECT_EQ(play.game.current_room, room_id::about);
    EXPECT_FALSE(play.find("Back")->pressed);
}

TEST(focus, a_finger_leaves_none_and_the_first_key_only_shows_it) {
    menu_player play({.platform = {.code = platform_code::android}});
    play.enter(room_id::title_screen);
    play.click_on("About & Credits");
    play.click_on("Back");
    EXPECT_EQ(play.game.current_room, room_id::title_screen);
    EXPECT_EQ(play.focus(), "");
    // Nothing has the focus, so the key shows it on the first button instead of moving down from
    // there.
    play.tap(key::down);
    EXPECT_EQ(play.focus(), "Start");
}

TEST(focus, a_held_stick_moves_once_and_a_pad_retraces_its_way) {
    menu_player play;
    play.host.connect_pad(1);
    play.enter(room_id::title_screen);
    // The stick is held to the end of the test. It moves the focus one step, from Start to About &
    // Credits, and must not move it again after 30 frames or after any of the room changes below.
    play.host.devices.pads[1].report_axis(pad_axis_lv, 1);
    play.run(30);
    for (const pad_code pressed : {pad_face1, pad_select, pad_face1, pad_face2}) {
        play.tap(1, pressed);
        play.settle();
        EXPECT_EQ(play.focus(), pressed == pad_face1 ? "Back" : "About & Credits");
    }
}

TEST(focus, a_back_key_let_go_with_the_enter_key_that_opens_or_answers_a_dialog_does_nothing_more) {
    menu_player play;
    play.enter(room_id::main_menu);
    // The limit ends the search if no button has this caption; the check of the dialog's title
    // then fails.
    for (int tries = 0; tries < 10 && play.focus() != "Delete"; ++tries) play.keys({key::tab});
    let_go_of_enter_and_escape_together(play);
    ASSERT_EQ(play.dialog_title(), "Delete") << "not closed before it was seen";
    play.keys({key::right});
    ASSERT_EQ(play.focus(), "Cancel");
    let_go_of_enter_and_escape_together(play);
    EXPECT_EQ(play.dialog_title(), "");
    EXPECT_EQ(play.game.current_room, room_id::main_menu) << "the screen behind the answered dialog stays";
    EXPECT_EQ(play.focus(), "Delete");
}

TEST(focus, a_press_goes_with_the_pad_that_was_unplugged_while_holding_it) {
    menu_player play;
    play.host.connect_pad(0);
    play.enter(room_id::title_screen);
    play.host.report_pad_button(0, pad_face1, true);
    play.run(10);
    ASSERT_TRUE(play.find("Start")->pressed) << "held for as long as the button is";
    // Unplugging must drop the press without acting on it. Treated as a release, it would open the
    // next screen.
    play.host.devices.pads[0].disconnect();
    play.run();
    EXPECT_FALSE(play.find("Start")->pressed);
    play.keys({key::enter});
    EXPECT_EQ(play.game.current_room, room_id::profile_select) << "a press by another device still acts";
}

TEST(focus, a_side_key_still_held_from_play_lets_enter_answer_the_pause_menu) {
    menu_player play;
    play.enter_level(1);
    play.keys({key::enter});
    // Never released in this test, so the key is still down when the pause menu takes the focus
    // and when enter answers it.
    play.press(key::right);
    play.run(10);
    play.keys({key::escape});
    ASSERT_EQ(play.dialog_title(), "Paused");
    play.keys({key::enter});
    EXPECT_EQ(play.dialog_title(), "");
}

TEST(focus, what_the_window_lets_go_of_as_it_loses_the_focus_presses_nothing) {
    for (const bool by_mouse : {false, true}) {
        menu_player play;
        play.enter(room_id::title_screen);
        if (by_mouse) {
            play.point(play.find("Start")->on_screen().centre(), true);
        } else {
            play.press(key::enter);
        }
        play.run(3);
        ASSERT_TRUE(play.find("Start")->pressed);
        // No frame runs between this and the suspension, so the game sees the release and the loss
        // of focus at once. By itself, a release over Start would open the next screen.
        play.host.devices.release_all();
        play.host.screen.suspended = true;
        play.run(30);
        EXPECT_EQ(play.game.current_room, room_id::title_screen) << (by_mouse ? "mouse" : "key");
        // Pointee also fails on a null pointer, so a missing button is reported instead of being
        // read through.
        EXPECT_THAT(play.find("Start"), testing::Pointee(testing::Field(&button::pressed, false)));
    }
}

} // namespace fobby
