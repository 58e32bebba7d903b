#pragma once

#include "autopilot/ghost.h"
#include "autopilot/route.h"

#include <memory>

namespace fobby {

/// What a pilot knows between two frames.
struct situation {
    const player& me;
    const player* partner;
    const terrain& land;
    const solid* sprang_from; // the flower or rock that threw the player in the last frame
};

/// What a manoeuvre makes of a frame: what to do with the pad, unless it is over.
struct command {
    static command done() { return {.is_done = true}; }
    static command fail(std::string why) { return {.failure = std::move(why)}; }

    vec2 stick{};
    bool button = false;
    bool is_done = false;
    std::string failure;
};

/// One step of a route, being carried out.
class manoeuvre {
public:
    virtual ~manoeuvre() = default;
    virtual command decide(const situation& now) = 0;
};

/// `then` is the step after it, if there is one. A meeting is begun as an endless wait, which its pilot ends.
std::unique_ptr<manoeuvre> begin_manoeuvre(const route_step& step, const route_step* then, const situation& now);

/// Keeps a player where they are, also on ice.
std::unique_ptr<manoeuvre> stand_by(const situation& now);

/// "320,256,32"
std::string describe(vec3 point);
/// "the platform at 320,256 (top 32)"
std::string describe(const solid& what);

} // namespace fobby
