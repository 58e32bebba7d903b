/*
 * Each script line arrives as an `arguments` object; `carry_out` takes its first word, finds the
 * matching member function in a table and lets it read the rest. A handler reads its words first
 * and changes the game only once `line.finish()` holds, so a line with a bad or surplus word
 * leaves no half-done work. Key, pad and pointer lines only report to the host and its devices, so
 * a script follows them with `wait` to run frames. A line that was well formed but could not be
 * done sets `failed` instead of the line's fault.
 */
#include "drive/driver.h"

#include "drive/named.h"
#include "drive/state_report.h"
#include "gameplay/player.h"
#include "gameplay/projection.h"
#include "gameplay/visibility.h"
#include "host/sdl/key_names.h"

#include <ostream>

namespace fobby {
namespace {

// The limit holds for a single `wait`; at 60 frames a second it is about 46 hours of play.
constexpr int most_frames = 10'000'000;

// `guide` is listed so that a script naming it is not refused, but it maps to `pad_absent`, which
// `report_button` drops. The first entry of a table also stands in for an unknown name, which does
// no harm because that line has been refused by then.
constexpr named<pad_code> pad_buttons[] = {
    {"a", pad_face1},
    {"b", pad_face2},
    {"x", pad_face3},
    {"y", pad_face4},
    {"back", pad_select},
    {"guide", pad_absent},
    {"start", pad_start},
    {"leftstick", pad_stick_l},
    {"rightstick", pad_stick_r},
    {"leftshoulder", pad_shoulder_l},
    {"rightshoulder", pad_shoulder_r},
    {"dpup", pad_dpad_up},
    {"dpdown", pad_dpad_down},
    {"dpleft", pad_dpad_left},
    {"dpright", pad_dpad_right},
};

// Sticks and triggers share one table; `move_axis` tells them apart by their code.
constexpr named<pad_code> pad_axes[] = {
    {"leftx", pad_axis_lh},  {"lefty", pad_axis_lv},         {"rightx", pad_axis_rh},
    {"righty", pad_axis_rv}, {"lefttrigger", pad_trigger_l}, {"righttrigger", pad_trigger_r},
};

enum class pad_verb { connect, disconnect, press, release, axis };

constexpr named<pad_verb> pad_verbs[] = {
    {"connect", pad_verb::connect}, {"disconnect", pad_verb::disconnect},
    {"press", pad_verb::press},     {"release", pad_verb::release},
    {"axis", pad_verb::axis},
};

enum class pointer_verb { down, move, up };

constexpr named<pointer_verb> pointer_verbs[] = {
    {"down", pointer_verb::down}, {"move", pointer_verb::move}, {"up", pointer_verb::up}};

constexpr named<bool> switches[] = {{"on", true}, {"off", false}};

/// None for a key that the game does not read, which is no fault of the script's.
std::optional<key> take_key(arguments& line) {
    // The whole rest of the line is the name, since key names such as "Left Shift" contain a
    // space.
    const std::string name = line.rest("the key");
    if (!is_key_name(name)) line.refuse("there is no key \"" + name + "\"");
    return key_named(name);
}

// Searches the rooms before the first level and gathers their names on the way, ready for the
// refusal. The room returned after a refusal is a mere placeholder, so a caller must ask
// `finish()` before entering it.
room_id take_screen(arguments& line) {
    const std::string name = line.word("the room");
    std::string screens;
    // The search stops at the first level, so a room that is not a level can be named here only if
    // its index is lower than every level's.
    for (int index = 0; !is_level(room_id{index}); ++index) {
        if (room_name(room_id{index}) == name) return room_id{index};
        if (!room_name(room_id{index}).empty()) screens.append(" ").append(room_name(room_id{index}));
    }
    line.refuse("\"" + name + "\" is not one of:" + screens);
    return {};
}

} // namespace

// All three are kept as references and must outlive the driver.
driver::driver(scripted_game& play, offscreen_display& display, std::ostream& answers)
    : play(play), display(display), answers(answers) {}

// An unknown command is refused by `look_up`, which then gives the first entry, so `wait` is still
// called with the refused line. Whatever stands first in this table must therefore do nothing when
// `finish()` fails.
void driver::carry_out(arguments& line) {
    constexpr named<void (driver::*)(arguments&)> commands[] = {
        {"wait", &driver::wait},       {"press", &driver::press},   {"release", &driver::release},
        {"tap", &driver::tap},         {"pad", &driver::pad},       {"pointer", &driver::pointer},
        {"suspend", &driver::suspend}, {"resize", &driver::resize}, {"room", &driver::room},
        {"level", &driver::level},     {"stand", &driver::stand},   {"shot", &driver::shot},
        {"state", &driver::state},
    };
    (this->*look_up(commands, line.word("the command"), line))(line);
}

void driver::wait(arguments& line) {
    const int frames = line.whole("the number of frames", 0, most_frames);
    if (line.finish()) play.run(frames);
}

// Serves both `press` and `release`. A key stays down across lines until a script releases it, and
// one that the game does not read is passed over without a fault.
void driver::report_key(arguments& line, bool down) {
    const std::optional<key> which = take_key(line);
    if (line.finish() && which) play.host.devices.report_key(*which, down);
}

void driver::tap(arguments& line) {
    const std::optional<key> which = take_key(line);
    if (!line.finish()) return;
    if (which) {
        play.tap(*which);
    } else {
        // Nothing is pressed for a key that the game does not read, but frames still pass, so the
        // script's time moves on all the same.
        play.run(2 * scripted_game::tap_frames);
    }
}

void driver::pad(arguments& line) {
    const int slot = line.whole("the slot", 0, input_devices::most_pads - 1);
    // Each case asks `finish()` for itself, because some verbs have more words to read and asking
    // earlier would refuse those words as surplus.
    switch (look_up(pad_verbs, line.word("what the pad does"), line)) {
    case pad_verb::connect:
        if (line.finish()) play.host.connect_pad(slot);
        break;
    case pad_verb::disconnect:
        if (line.finish()) play.host.devices.pads[slot].disconnect();
        break;
    case pad_verb::press: report_button(slot, line, true); break;
    case pad_verb::release: report_button(slot, line, false); break;
    case pad_verb::axis: move_axis(slot, line); break;
    }
}

// The button is dropped only after `finish()`, so a surplus word after `guide` is still refused.
void driver::report_button(int slot, arguments& line, bool down) {
    const pad_code button = look_up(pad_buttons, line.word("the button"), line);
    if (line.finish() && button != pad_absent) play.host.report_pad_button(slot, button, down);
}

void driver::move_axis(int slot, arguments& line) {
    const pad_code axis = look_up(pad_axes, line.word("the axis"), line);
    const double value = line.number("the axis' value", -1, 1);
    if (!line.finish()) return;
    pad_state& moved = play.host.devices.pads[slot];
    // A trigger is reported as a button with a value between its ends, a stick as an axis. The
    // accepted range is -1 to 1 for both.
    if (axis == pad_trigger_l || axis == pad_trigger_r) {
        moved.report_button(axis, value);
    } else {
        moved.report_axis(axis, value);
    }
}

void driver::pointer(arguments& line) {
    pointer_state& moved = play.host.devices.pointers[line.whole("the pointer", 0, input_devices::pointer_count - 1)];
    const pointer_verb verb = look_up(pointer_verbs, line.word("what the pointer does"), line);
    // `up` takes no coordinates and lifts the pointer where it last was. The braces matter for the
    // other verbs: they make x be read before y, an order that parentheses would not promise.
    const vec2 place = verb == pointer_verb::up ? moved.position : vec2{line.number("x"), line.number("y")};
    if (!line.finish()) return;
    moved.position = place;
    // The position is set first, so a touch begins at its new place. `move` leaves the touch as it
    // was, which makes down, move, up a drag.
    if (verb != pointer_verb::move) moved.touch.report(verb == pointer_verb::down);
}

void driver::suspend(arguments& line) {
    const bool on = look_up(switches, line.word("on or off"), line);
    if (line.finish()) play.host.screen.suspended = on;
}

// The size that the game sees and the size of the display change together; changing one alone
// would draw for a screen of another size.
void driver::resize(arguments& line) {
    const vec2 size = line.size("the size");
    if (!line.finish()) return;
    play.host.screen.pixels = size;
    display.resize(size);
}

void driver::room(arguments& line) {
    const room_id target = take_screen(line);
    if (line.finish()) play.enter(target);
}

void driver::level(arguments& line) {
    const int number = line.whole("the level", 1, level_count);
    const int players = line.is_empty() ? 1 : line.whole("the number of players", 1, 2);
    if (line.finish()) play.enter_level(number, players);
}

// Puts the first player at a place, facing a direction, without running a frame.
void driver::stand(arguments& line) {
    const vec3 place{line.number("x"), line.number("y"), line.number("z")};
    const double direction = wrap_degrees(line.number("the direction"));
    // A missing player refuses the line, so the check of `finish()` below also guards the uses of
    // `first`.
    player* const first = play.game.room.first<player>();
    if (!first) line.refuse("there is no player outside a level");
    if (!line.finish()) return;
    first->move_to(place);
    // `z` and `z2` stay exactly `body_height` apart, so both move.
    first->z = place.z;
    first->z2 = place.z + player::body_height;
    // Body and camera get the same wrapped direction. The camera and the set of active objects are
    // then brought up to date by hand, because a `shot` may follow with no frame in between.
    first->direction = first->camera().camera_direction = direction;
    first->camera().update_camera();
    deactivate_far_away_objects(play.game);
}

void driver::shot(arguments& line) {
    const std::string file = line.rest("the picture's file");
    if (!line.finish()) return;
    play.draw();
    // The line itself was valid, so this is a failure and not a refusal. It is never cleared, so
    // the caller has to look after each line.
    if (!display.save_png(file)) failed = "cannot write \"" + file + "\"";
}

void driver::state(arguments& line) {
    // `std::endl` flushes, so a program that reads the answers through a pipe gets each one at
    // once.
    if (line.finish()) answers << state_report(play.game) << std::endl;
}

} // namespace fobby
