/*
 * Ties the objects that SDL hands out, and its subsystems, to C++ lifetimes, so that going out of
 * scope releases them.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace fobby {

template <auto Release>
struct released_by {
    void operator()(auto* handle) const { Release(handle); }
};

template <class Handle, auto Release>
using sdl_handle = std::unique_ptr<Handle, released_by<Release>>;

using sdl_surface = sdl_handle<SDL_Surface, SDL_FreeSurface>;

/// Keeps a service of SDL running for as long as this lives.
class sdl_service {
public:
    explicit sdl_service(Uint32 flags) : flags(flags), running(SDL_InitSubSystem(flags) == 0) {}
    sdl_service(const sdl_service&) = delete;
    sdl_service& operator=(const sdl_service&) = delete;
    ~sdl_service() {
        // SDL counts the starts of each subsystem, so only a start that worked may be paid back
        // with a quit.
        if (running) SDL_QuitSubSystem(flags);
    }

    bool is_running() const { return running; }

private:
    Uint32 flags;
    bool running;
};

} // namespace fobby
