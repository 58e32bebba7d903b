/*
 * Switches a window between its current OpenGL context and a spare one, made on first use and kept
 * until `close`.
 */
#include "host/sdl/aside_context.h"

#include <utility>

namespace fobby {

bool aside_context::enter() {
    window = SDL_GL_GetCurrentWindow();
    home = SDL_GL_GetCurrentContext();
    if (!window || !home) return false;
    if (!own) own = SDL_GL_CreateContext(window); // which makes it current
    if (own && SDL_GL_MakeCurrent(window, own) == 0) return true;
    // Creation may already have switched contexts, so failure must switch back.
    leave();
    return false;
}

void aside_context::leave() {
    SDL_GL_MakeCurrent(window, home);
}

bool aside_context::close() {
    if (!own) return false;
    SDL_GL_DeleteContext(std::exchange(own, nullptr));
    return true;
}

} // namespace fobby
