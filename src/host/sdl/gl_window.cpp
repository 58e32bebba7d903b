#include "host/sdl/gl_window.h"

#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace fobby {
namespace {

constexpr int depth_bits = 24;
constexpr int channel_bits = 8;

/// Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still overrules this.
void ask_for_real_display() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
}

void ask_for_opengl_3_3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth_bits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, channel_bits);
}

/// A software renderer allocates and frees megabytes for every frame. Handed back to the system each time, they make
/// a triangle four times as dear.
void keep_freed_memory() {
#ifdef M_TRIM_THRESHOLD
    constexpr int mebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 32 * mebibyte);
    mallopt(M_MMAP_THRESHOLD, mebibyte);
#endif
}

std::string with_sdl_reason(const std::string& sentence) {
    return sentence + " (" + SDL_GetError() + ").";
}

} // namespace

opened<gl_window> gl_window::open(glm::ivec2 size, Uint32 flags) {
    ask_for_real_display();
    auto made = std::make_unique<gl_window>();
    if (!made->video.is_running()) return {.failure = with_sdl_reason("There is no display to open a window on")};

    ask_for_opengl_3_3();
    made->window.reset(SDL_CreateWindow(game_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        flags | SDL_WINDOW_OPENGL));
    if (made->window) made->context.reset(SDL_GL_CreateContext(made->handle()));
    if (!made->context) return {.failure = with_sdl_reason("The graphics driver does not offer OpenGL 3.3")};
    if (is_software_renderer()) keep_freed_memory();
    return {std::move(made)};
}

bool is_software_renderer() {
    constexpr std::array software_names = {"llvmpipe", "softpipe", "Software", "SwiftShader"};
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(software_names, [&](const char* each) { return name.find(each) != name.npos; });
}

} // namespace fobby
