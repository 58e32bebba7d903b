#pragma once

#include <SDL.h>

namespace fobby {

/// A second context on the window of the current one, to compile shaders in. The shader compiler keeps several
/// megabytes of tables for as long as the context it ran in lasts; a program linked here and moved across as a binary
/// leaves them to go when this context is closed.
class aside_context {
public:
    aside_context() = default;
    aside_context(const aside_context&) = delete;
    aside_context& operator=(const aside_context&) = delete;
    ~aside_context() { close(); }

    /// Makes this context current, opening it where it is closed. False where it cannot be had, and the context that
    /// was current stays so.
    bool enter();
    /// Makes current again the context that was current before `enter`.
    void leave();
    /// Lets the context go, and with it what the compiler kept. The next `enter` opens another. False where it was
    /// closed already.
    bool close();

private:
    SDL_Window* window = nullptr;
    SDL_GLContext home = nullptr;
    SDL_GLContext own = nullptr;
};

} // namespace fobby
