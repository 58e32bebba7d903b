#pragma once

#include "app/application.h"
#include "host/scripted/scripted_host.h"

#include <functional>

namespace fobby {

/// The whole game on a scripted host, run a frame at a time: what the tests and the developer tool play with.
class scripted_game {
public:
    static constexpr int tap_frames = 3;

    /// `prepare` sees the host before the game starts, to give it files and devices.
    explicit scripted_game(scripted_setup setup = {}, const std::function<void(scripted_host&)>& prepare = {});

    /// Steps without drawing.
    void run(int frames = 1);
    /// False if `done` still does not hold after that many frames.
    bool run_until(const std::function<bool()>& done, int most_frames = 1000);
    /// Runs until no room change is under way.
    void settle();
    void draw() { app.draw(); }

    void press(key which) { host.devices.report_key(which, true); }
    void release(key which) { host.devices.report_key(which, false); }
    /// Three frames down and three frames up.
    void tap(key which);
    void tap(int pad_slot, pad_code button);

    /// Puts a pointer at a point of the screen layer; runs no frame.
    void point(vec2 at, bool down, int pointer = 0);
    void click(vec2 at);

    /// Goes straight to a room, as a player who has chosen English, with the save in `slot` selected.
    void enter(room_id target, int slot = 1);
    /// Enters a level in its own look, two players on pads 0 and 1. Returns with the start dialog ready for a key.
    void enter_level(int level_number, int players = 1);

    scripted_host host;

private:
    application app;

public:
    fobby::game& game = app.game;
};

} // namespace fobby
