#pragma once

#include "arguments.h"
#include "host/sdl/offscreen_display.h"
#include "scripted_game.h"

#include <iosfwd>
#include <string>

namespace fobby {

/// Carries out the lines of a script on a game; docs/developer-tool.md lists them.
class driver {
public:
    driver(scripted_game& play, offscreen_display& display, std::ostream& answers);

    /// A line that is refused does nothing, and `line.fault()` says why.
    void carry_out(arguments& line);
    /// What a line that made sense could not do, such as write its picture.
    const std::string& failure() const { return failed; }

private:
    void wait(arguments& line);
    void press(arguments& line) { report_key(line, true); }
    void release(arguments& line) { report_key(line, false); }
    void tap(arguments& line);
    void pad(arguments& line);
    void pointer(arguments& line);
    void suspend(arguments& line);
    void resize(arguments& line);
    void room(arguments& line);
    void level(arguments& line);
    void stand(arguments& line);
    void shot(arguments& line);
    void state(arguments& line);

    void report_key(arguments& line, bool down);
    void report_button(int slot, arguments& line, bool down);
    void move_axis(int slot, arguments& line);

    scripted_game& play;
    offscreen_display& display;
    std::ostream& answers;
    std::string failed;
};

} // namespace fobby
