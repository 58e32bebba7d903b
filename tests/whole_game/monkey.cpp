/*
 * Feeds a scripted game random input and random changes of its machine, and checks after each
 * frame that the players are still inside the room. The frame loop rolls for each kind of
 * meddling, runs the game, and draws now and then. All rolls come from one seeded source, so
 * adding, dropping or reordering a roll changes what every seed does from there on. Damaging a
 * save's text draws on the same source but leaves the game alone.
 */
#include "whole_game/monkey.h"

#include "gameplay/player.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fobby {
namespace {

constexpr int frames_between_draws = 16;

// Empty, one-pixel and very flat or narrow windows are among these, to try layout and division by
// a size.
constexpr std::array<vec2, 7> window_sizes{
    {{1280, 720}, {0, 0}, {1, 1}, {640, 0}, {300, 900}, {4000, 3}, {2560, 1080}}};
constexpr std::array<std::string_view, 10> awkward{"1e308", "-1e308", "nan", "-1",  "99999999999",
                                                   "0.5",   "%%",     "#",   "\n[", "\xff"};

bool ends_play(key which) {
    return which == key::escape || which == key::backspace;
}

} // namespace

void monkey::meddle(int frames) {
    // A failure anywhere earlier in the same test also stops the loop, so one bad frame is not
    // reported thousands of times.
    for (int frame = 0; frame < frames && play.host.is_running() && !testing::Test::HasFailure(); ++frame) {
        if (chance(3)) use_keyboard();
        if (chance(3)) use_pad();
        if (chance(12)) use_pointer();
        if (chance(150)) upset_machine();
        play.run();
        if (frame % frames_between_draws == 0) play.draw();
        check_players();
    }
    EXPECT_EQ(play.host.failure(), "");
    EXPECT_EQ(play.game.render_state.unbuilt_draws, 0);
}

std::string monkey::mangled(std::string text) {
    for (int wounds = 1 + random.pick(8); wounds > 0 && !text.empty(); --wounds) {
        const auto place = static_cast<std::size_t>(random.pick(static_cast<int>(text.size())));
        const std::size_t value = text.find("=\"", place);
        // In a="12" the match is at 1, the value starts at 3 and its closing quote is at 5, so 5 -
        // 1 - 2 = 2 characters go. Without a closing quote the length is huge and the rest of the
        // text goes.
        if (value != std::string::npos && !chance(4)) {
            text.replace(value + 2, text.find('"', value + 2) - value - 2, awkward.at(random.pick(awkward.size())));
        } else {
            // A length of 0 inserts a byte, 1 changes one, and more cuts some out.
            text.replace(place, random.pick(20), 1, static_cast<char>(random.pick(256)));
        }
    }
    return text;
}

void monkey::use_keyboard() {
    const auto which = static_cast<key>(random.pick(key_count));
    // A key that would leave the level gets through only one time in four, so that most runs stay
    // in play.
    if (!ends_play(which) || chance(4)) play.host.devices.report_key(which, chance(3));
}

void monkey::use_pad() {
    const int slot = random.pick(3);
    const pad_code code = pad_face1 + random.pick(pad_axis_rv - pad_face1 + 1);
    if (code >= pad_axis_lh) {
        play.host.devices.pads.at(slot).report_axis(code, chance(4) ? 0 : random.between(-1, 1));
    } else {
        play.host.report_pad_button(slot, code, chance(code == pad_start || code == pad_select ? 30 : 2));
    }
}

void monkey::use_pointer() {
    // Points reach a tenth of the display beyond each edge.
    const vec2 at = vec2(random.between(-0.1, 1.1), random.between(-0.1, 1.1)) * play.game.display_metrics.size();
    play.point(at, chance(2), chance(2) ? 0 : random.pick(input_devices::pointer_count));
    play.host.devices.report_mouse_look(random.between(-80, 80));
    play.host.devices.right_button.report(chance(4));
}

void monkey::upset_machine() {
    scripted_host& host = play.host;
    switch (random.pick(6)) {
    case 0: host.screen.pixels = window_sizes.at(random.pick(window_sizes.size())); break;
    case 1: host.devices.pads.at(random.pick(3)).disconnect(); break;
    case 2: host.extension.touch_screen = !host.extension.touch_screen; break;
    case 3: host.extension.keyboard = host.screen.fullscreen = chance(2); break;
    // Two of the six rolls land here, so pads are plugged in twice as often as they are pulled
    // out.
    default: host.connect_pad(random.pick(3));
    }
    host.screen.suspended = chance(6);
}

void monkey::check_players() const {
    const rectangle room = rectangle::at({}, play.game.room.size);
    for (const player& each : play.game.room.all<player>()) {
        EXPECT_TRUE(room.contains(each.position()) && each.z >= 0 && each.z < player::no_ceiling)
            << "player " << each.number << " is at " << each.x << ", " << each.y << ", " << each.z << " in "
            << room_name(play.game.current_room);
    }
}

int seeds_to_try() {
    const char* const asked = std::getenv("FOBBY_SEEDS");
    // Text that is no number reads as 0, which is raised to one seed.
    return asked ? std::max(1, std::atoi(asked)) : 1;
}

} // namespace fobby
