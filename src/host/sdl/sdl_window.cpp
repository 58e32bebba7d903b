#include "host/sdl/sdl_window.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>

namespace fobby {
namespace {

constexpr glm::ivec2 windowed_size{1280, 720};
constexpr Uint64 window_manager_patience = 1000; // in milliseconds
constexpr float ordinary_dpi = 96;

} // namespace

opened<gl_window> sdl_window::open_first_window() {
    SDL_SetHint(SDL_HINT_APP_NAME, game_title);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    constexpr Uint32 flags = SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    opened<gl_window> first = gl_window::open(windowed_size, flags);
    // An input method would swallow the keys that it takes for typing.
    if (first) SDL_StopTextInput();
    return first;
}

// The first window is fullscreen from the start, as far as SDL knows, but the window manager has yet to answer.
sdl_window::sdl_window(std::unique_ptr<gl_window> opened_window)
    : own(std::move(opened_window)), answer_due(SDL_GetTicks64() + window_manager_patience) {}

vec2 sdl_window::size() const {
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(own->handle(), &pixels.x, &pixels.y);
    return pixels;
}

double sdl_window::display_width() const {
    return desktop.w * pixels_per_point();
}

double sdl_window::display_dpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(own->handle()), nullptr, &dpi, nullptr);
    return dpi > 0 ? dpi : ordinary_dpi;
}

/// The window manager may switch the window in and out of fullscreen on its own, which SDL does not take note of. A
/// fullscreen window covers its display, and has no frame unless SDL asked for the mode.
bool sdl_window::is_fullscreen() const {
    if (SDL_GetTicks64() < answer_due) return fullscreen_asked;
    const bool asked = has_flag(SDL_WINDOW_FULLSCREEN_DESKTOP);
    const std::optional<bool> framed = has_frame();
    if (!framed) return asked;
    return covers_display() && (asked || !*framed);
}

void sdl_window::set_fullscreen(bool on) {
    if (on == is_fullscreen()) return;
    // SDL ignores a request for the mode that it takes the window to be in, and the window manager may have changed
    // the mode without its knowing.
    if (has_flag(SDL_WINDOW_FULLSCREEN_DESKTOP) == on)
        SDL_SetWindowFullscreen(own->handle(), on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_SetWindowFullscreen(own->handle(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    fullscreen_asked = on;
    answer_due = SDL_GetTicks64() + window_manager_patience;
}

/// SDL takes the window to be in the mode it last asked for, and would put it back into fullscreen as it comes back
/// from being minimised.
void sdl_window::follow_window_manager() {
    if (SDL_GetTicks64() < answer_due || is_minimised() || !has_flag(SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
    if (is_fullscreen()) return;
    SDL_SetWindowFullscreen(own->handle(), 0);
    fullscreen_asked = false;
}

bool sdl_window::is_suspended() const {
    return focus_lost || is_minimised();
}

void sdl_window::set_mouse_look(bool on) {
    if (on == mouse_look) return;
    mouse_look = on;
    // SDL lets its own idea of the pointer wander with a captured mouse, and would set it free there.
    if (on)
        SDL_GetMouseState(&parked_mouse.x, &parked_mouse.y);
    else
        SDL_WarpMouseInWindow(own->handle(), parked_mouse.x, parked_mouse.y);
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

bool sdl_window::set_icon(const std::string& path) {
    const sdl_surface icon(IMG_Load(path.c_str()));
    if (icon) SDL_SetWindowIcon(own->handle(), icon.get());
    return icon != nullptr;
}

bool sdl_window::set_swap_interval(int refreshes) {
    if (asked_interval == refreshes) return interval_held;
    asked_interval = refreshes;
    interval_held = SDL_GL_SetSwapInterval(refreshes) == 0;
    if (!interval_held) SDL_GL_SetSwapInterval(0);
    return interval_held;
}

void sdl_window::notice(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) focus_lost = true;
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus_lost = false;
    desktop = read_desktop();
}

double sdl_window::pixels_per_point() const {
    int points = 0;
    SDL_GetWindowSize(own->handle(), &points, nullptr);
    return size().x / std::max(points, 1);
}

/// None where the frame cannot be known.
std::optional<bool> sdl_window::has_frame() const {
    std::array<int, 4> frame{};
    if (SDL_GetWindowBordersSize(own->handle(), &frame[0], &frame[1], &frame[2], &frame[3]) != 0) return std::nullopt;
    return frame != std::array<int, 4>{};
}

bool sdl_window::covers_display() const {
    SDL_Rect display{};
    SDL_Rect placed{};
    SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(own->handle()), 0), &display);
    SDL_GetWindowPosition(own->handle(), &placed.x, &placed.y);
    SDL_GetWindowSize(own->handle(), &placed.w, &placed.h);
    return SDL_RectEquals(&display, &placed) == SDL_TRUE;
}

SDL_DisplayMode sdl_window::read_desktop() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(own->handle()), 0), &mode);
    return mode;
}

} // namespace fobby
