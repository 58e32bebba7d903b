/*
 * Walks through the whole menu tree four times, each time with a single kind of input device, to
 * prove that none of them gets stuck. A visitor turns a caption into clicks or into steps of the
 * focus, waits for the screen to settle and notes the room it is in. The test follows a fixed list
 * of captions from the language question to Quit Game and compares the number of rooms seen.
 */
#include "menus/menu_player.h"

#include <set>

namespace fobby {
namespace {

// The order has to match the names printed below, which are looked up by the enumerator's value.
enum class device { keyboard, mouse, pad, finger };

// The test framework prints the parameter with this to name each case, so the names must be plain
// words.
std::ostream& operator<<(std::ostream& out, device held) {
    constexpr std::array names{"keyboard", "mouse", "pad", "finger"};
    return out << names.at(static_cast<std::size_t>(held));
}

/// Presses buttons with one device and no other.
class visitor {
public:
    explicit visitor(device held)
        : held(held),
          play({.platform = {held == device::finger ? platform_code::android : platform_code::linux_desktop}}) {
        if (held == device::pad) play.host.connect_pad(0);
    }

    /// By its caption; a model's tile has none.
    void choose(std::string_view caption) {
        const button* wanted = play.find(caption);
        ASSERT_TRUE(wanted) << caption << " on " << room_name(play.game.current_room);
        if (held == device::mouse || held == device::finger) {
            play.click_on(caption);
        } else {
            walk_to(*wanted);
            push(key::enter, pad_face1);
        }
        // Noted after the fade is over, so it is the room the choice led to. A choice that stays
        // on the screen adds nothing new to the set.
        seen.insert(play.game.current_room);
    }

    device held;
    menu_player play;
    std::set<room_id> seen;

private:
    void push(key on_keyboard, pad_code on_pad) {
        held == device::pad ? play.tap(0, on_pad) : play.tap(on_keyboard);
        play.rest();
    }

    /// Down to its row, and then along that.
    void walk_to(const button& wanted) {
        // Stops when the button itself is highlighted, not by its caption, as several buttons may
        // read the same. Forty pushes without reaching it fail the test instead of looping
        // forever.
        for (int pushes = 0; !wanted.highlighted; ++pushes) {
            ASSERT_LT(pushes, 40) << wanted.text;
            const button* at = focused_button(play.game);
            // While nothing is focused or the row differs, the way is down; in the right row it is
            // along to the right.
            at && at->box.y1 == wanted.box.y1 ? push(key::right, pad_dpad_right) : push(key::down, pad_dpad_down);
        }
    }
};

struct menu_tour : testing::TestWithParam<device> {};

} // namespace

TEST_P(menu_tour, one_device_alone_leads_to_every_screen_and_back) {
    visitor guest(GetParam());
    menu_player& play = guest.play;
    const auto follow = [&](std::initializer_list<std::string_view> captions) {
        for (const std::string_view caption : captions) guest.choose(caption);
    };
    play.finish_levels(regular_level_count);
    savefile save = play.game.save_io.open_savefile(1);
    // Tiles have no caption and find returns the last match, so the tour opens the last tile. Its
    // model must therefore be the one that was found.
    record_model_found(save, 1, all_models.back());
    play.game.save_io.close_savefile(save);
    play.run(10);

    follow({"English"});
    // The language answer leads to the logo, which is waited out, so no device needs an extra
    // press.
    ASSERT_TRUE(play.run_until([&] { return play.game.current_room == room_id::title_screen; }));
    play.rest();
    follow(
        {"About & Credits", "Back", "Start", "Save File: 1", "Stats", "Back", "Multiplayer", "Back", "Level Select"});
    const std::pair<const char*, const char*> worlds[] = {
        {"Summer", "Level Select: Summer"},
        {"Winter", "Level Select: Winter"},
        {"Summer Night", "Level Select: Summer Night"},
        {"Winter Night", "Level Select: Winter Night"},
        {"Bonus Levels", "Level Select: Bonus"},
    };
    for (const auto& [world, title] : worlds) {
        follow({world});
        EXPECT_EQ(play.screen_title(), title);
        follow({"Back"});
    }
    follow({"Back", "Model Viewer", "", "Back", "Back", "Settings", "Audio", "Back", "Display", "Back", "Controls"});
    if (guest.held == device::finger) follow({"Customize Touch#Controls", "Cancel"});
    // Typing Q, Space and Ñ renames the save to "Q Ñ". The next list chooses the tile by that
    // name, which fails if the new name has not reached it.
    follow({"View Controls", "Back", "Back", "Game", "Rename Save File", "Q", "Space", "Ñ", "Finish", "Back"});
    follow({"Reset Defaults", "Cancel", "Back", "Back", "Q Ñ", "Back", "Back", "Quit Game"});

    EXPECT_FALSE(play.host.is_running());
    // Going into a screen stores the button to return to, and coming back takes it off. After the
    // full round trip nothing may be left.
    EXPECT_TRUE(play.game.menu_memory.last_button_index.empty());
    // The screen for sharing a keyboard has a key of its own, and the touch layout needs a touch screen.
    EXPECT_EQ(guest.seen.size(), guest.held == device::finger ? 23 : 22);
}

INSTANTIATE_TEST_SUITE_P(, menu_tour, testing::Values(device::keyboard, device::mouse, device::pad, device::finger),
                         testing::PrintToStringParamName());

} // namespace fobby
