#pragma once

#include "host/sdl/opened.h"
#include "host/sdl/sdl_handles.h"

#include <glm/vec2.hpp>

namespace fobby {

inline constexpr const char* game_title = "Fobby Glade";

/// A window with its OpenGL 3.3 context, which is current. A thread has one at a time.
class gl_window {
public:
    static opened<gl_window> open(glm::ivec2 size, Uint32 flags);

    SDL_Window* handle() const { return window.get(); }

private:
    sdl_service video{SDL_INIT_VIDEO};
    sdl_handle<SDL_Window, SDL_DestroyWindow> window;
    sdl_handle<void, SDL_GL_DeleteContext> context;
};

/// Whether the processor draws the pixels of the current context, for want of a graphics card.
bool is_software_renderer();

} // namespace fobby
