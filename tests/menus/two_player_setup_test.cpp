/*
 * Plays the menus with simulated pads and keys to check which device and which save each of two
 * players ends up with. A test starts from a fresh menu_player, calls open_setup to connect pads
 * and walk in from the main menu, then sends more input. The outcome is read from the party, the
 * current room and the text on screen.
 */
#include "menus/menu_player.h"

namespace fobby {
namespace {

using testing::IsSupersetOf;

// Where this walk ends depends on the platform: with pad support switched off it lands straight in
// room_id::mp_keyboard.
void open_setup(menu_player& play, int pads) {
    for (int slot = 0; slot < pads; ++slot) play.host.connect_pad(slot);
    play.enter(room_id::main_menu);
    play.keys({key::down, key::enter});
}

// Player one's device comes first, and a pad counts as its slot number: {1, 0} means pad 1 for
// player one and pad 0 for player two.
std::pair<device_code, device_code> devices(const menu_player& play) {
    return {play.game.party.gp_1, play.game.party.gp_2};
}

} // namespace

TEST(two_player_setup, two_pads_join_and_neither_takes_both_sides) {
    menu_player play;
    open_setup(play, 2);
    play.tap(1, pad_face3);
    play.tap(1, pad_face4);
    EXPECT_EQ(devices(play), std::pair(1, no_device));
    EXPECT_EQ(play.find("Start")->text_2, "Player 2 isn't ready");

    play.tap(0, pad_face4);
    play.tap(0, pad_face3);
    play.tap(key::q);
    EXPECT_EQ(devices(play), std::pair(1, 0));
    play.tap(1, pad_face1);
    play.rest();
    EXPECT_EQ(play.game.current_room, room_id::world_select);
    EXPECT_TRUE(play.game.party.two_player);
    EXPECT_EQ(play.screen_title(), "Level Select (Multiplayer)");
    play.tap(1, pad_face1);
    play.rest();
    EXPECT_EQ(play.screen_title(), "Level Select: Summer (MP)");
}

TEST(two_player_setup, the_keyboard_joins_with_a_pad_until_that_is_unplugged) {
    menu_player play;
    open_setup(play, 0);
    play.host.connect_pad(0, {"Xbox 360 Controller (XInput STANDARD GAMEPAD)  ", 17, 4});
    play.tap(key::q);
    play.tap(0, pad_face4);
    EXPECT_EQ(play.focus(), "Start");
    EXPECT_EQ(play.game.input_state.gp_sprite, picture::pad_xbox);
    EXPECT_THAT(play.lines(), IsSupersetOf({"Playing with Keyboard (Mouse Optional)", "Playing with XInput Gamepad"}));

    play.host.devices.pads[0].disconnect();
    // Start has the focus, but pulling the pad has emptied player two's place, so enter must not
    // leave the setup.
    play.keys({key::enter});
    EXPECT_EQ(play.game.current_room, room_id::mp_setup);
    EXPECT_THAT(play.lines(), IsSupersetOf({"Player 1: Ready", "Player 2: Not Ready"}));
    EXPECT_THAT(play.lines(), testing::Not(testing::Contains("Press     to play with keyboard")))
        << "the keyboard is the first player's";
}

TEST(two_player_setup, one_keyboard_serves_both_with_or_without_pad_support) {
    for (const bool supports_pads : {true, false}) {
        menu_player play({.platform = {.supports_pads = supports_pads}});
        open_setup(play, 0);
        if (supports_pads) play.keys({key::e});
        ASSERT_EQ(play.game.current_room, room_id::mp_keyboard);
        play.keys({key::enter});
        EXPECT_EQ(play.game.current_room, room_id::world_select);
        EXPECT_EQ(devices(play), std::pair(left_keyboard, right_keyboard));

        play.keys({key::escape});
        EXPECT_EQ(devices(play), std::pair(no_device, no_device));
        EXPECT_EQ(play.focus(), supports_pads ? "Back" : "Start");
        play.keys({key::escape});
        EXPECT_EQ(play.focus(), "Multiplayer");
    }
}

TEST(two_player_setup, nobody_leaves_or_turns_aside_during_the_fade) {
    menu_player play;
    open_setup(play, 1);
    play.tap(key::q);
    play.tap(0, pad_face4);
    play.tap(key::enter);
    // The tap on enter has begun the move to world_select; input that arrives before it is over
    // must change neither the room nor the devices.
    play.press(key::q);
    play.press(key::e);
    play.tap(0, pad_face4);
    play.rest();
    EXPECT_EQ(play.game.current_room, room_id::world_select);
    EXPECT_EQ(devices(play), std::pair(whole_keyboard, 0));
}

TEST(two_player_setup, player_two_steps_through_the_other_saves_and_gets_their_camera) {
    menu_player play;
    for (const int slot : {2, 4}) play.game.save_io.savefile_write_number(slot, "Settings", "InvertCam", -1);
    open_setup(play, 0);
    // Only slots 2 and 4 hold saves, so the choice runs none, 2, 4 and round again; enter steps
    // forward just as right does.
    const std::pair<key, std::string> steps[] = {
        {key::right, "2"}, {key::enter, "4"}, {key::right, "none"}, {key::left, "4"}};
    for (const auto& [pressed, name] : steps) {
        play.keys({pressed});
        EXPECT_EQ(play.focus(), "Player 2's Save File: " + name);
        EXPECT_THAT(play.lines(), testing::Contains("P2 Save File: " + name));
        EXPECT_EQ(play.game.preferences.cam_invert[1], name == "none" ? 1 : -1);
    }

    // The chosen save vanishes while it is selected; leaving and coming back must reset p2_save to
    // 0, not keep 4.
    play.game.save_io.remove(4);
    play.keys({key::escape, key::enter});
    EXPECT_EQ(play.game.party.p2_save, 0);
}

} // namespace fobby
