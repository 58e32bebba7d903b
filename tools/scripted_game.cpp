/*
 * Runs the game on a scripted host, frame by frame. Frames pass only through run, on which
 * run_until, settle and the enter methods are built. Taps and clicks change a device's state and
 * then run frames, so that the game gets to see each state.
 */
#include "scripted_game.h"

#include "core/room_change.h"
#include "core/settings.h"

namespace fobby {
namespace {

scripted_setup with_assets(scripted_setup setup) {
    if (setup.assets_folder.empty()) setup.assets_folder = FOBBY_ASSETS_DIR;
    return setup;
}

host& prepared(scripted_host& host, const std::function<void(scripted_host&)>& prepare) {
    if (prepare) prepare(host);
    return host;
}

} // namespace

// `prepare` runs while app's argument is evaluated: after the host is built and before the
// application is. This relies on host being declared before app in the class.
scripted_game::scripted_game(scripted_setup setup, const std::function<void(scripted_host&)>& prepare)
    : host(with_assets(std::move(setup))), app(prepared(host, prepare)) {}

void scripted_game::run(int frames) {
    for (int frame = 0; frame < frames && host.is_running(); ++frame) {
        host.begin_frame();
        app.step();
    }
}

bool scripted_game::run_until(const std::function<bool()>& done, int most_frames) {
    // `done` is tested before each frame, so nothing runs if it already holds, and once more at
    // the end, so that the last frame counts.
    for (int frame = 0; frame < most_frames && !done(); ++frame) run();
    return done();
}

void scripted_game::settle() {
    run_until([&] { return !game.pause_state.pause_for_transition; });
}

void scripted_game::tap(key which) {
    // Each state lasts tap_frames frames, so a tap takes six in all.
    for (const bool down : {true, false}) {
        host.devices.report_key(which, down);
        run(tap_frames);
    }
}

void scripted_game::tap(int pad_slot, pad_code button) {
    for (const bool down : {true, false}) {
        host.report_pad_button(pad_slot, button, down);
        run(tap_frames);
    }
}

void scripted_game::point(vec2 at, bool down, int pointer) {
    pointer_state& moved = host.devices.pointers.at(pointer);
    moved.position = game.display_metrics.to_window(at);
    moved.touch.report(down);
}

void scripted_game::click(vec2 at) {
    for (const bool down : {true, false}) {
        point(at, down);
        run(tap_frames);
    }
}

void scripted_game::enter(room_id target, int slot) {
    if (game.texts.is_spanish == texts::not_chosen) choose_language(game, false);
    game.party.user = slot;
    if (slot != temp_slot) load_settings(game, slot);
    change_room(game, target);
    settle();
}

void scripted_game::enter_level(int level_number, int players) {
    game.party.two_player = players == 2;
    if (game.party.two_player) {
        for (const int slot : {0, 1}) {
            if (!host.devices.pad(slot).is_connected()) host.connect_pad(slot);
        }
        game.party.gp_1 = 0;
        game.party.gp_2 = 1;
        load_p2_settings(game);
    }
    // Announced before the room change, so that the level is entered in its own look. Level
    // numbers begin at 1, the helpers' indices at 0.
    game.level_look.announce(look_of_world(world_number(level_number - 1)));
    enter(level_room(level_number - 1));
    run_until([&] { return game.input_state.key_nav_blocked <= 0; });
}

} // namespace fobby
