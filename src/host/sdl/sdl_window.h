#pragma once

#include "host/sdl/gl_window.h"
#include "host/window.h"

#include <optional>

namespace fobby {

/// The game's window on a desktop.
class sdl_window final : public window {
public:
    static opened<gl_window> open_first_window();
    explicit sdl_window(std::unique_ptr<gl_window> opened_window);

    vec2 size() const override;
    double display_width() const override;
    double display_dpi() const override;
    bool is_fullscreen() const override;
    void set_fullscreen(bool on) override;
    bool is_suspended() const override;
    bool is_minimised() const override { return has_flag(SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }
    void show_system_cursor(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }
    void set_mouse_look(bool on) override;

    bool set_icon(const std::string& path);
    /// Shows each frame for this many of the display's refreshes, 0 as soon as it is drawn. False where the driver
    /// cannot, and then the frames are shown as soon as they are drawn.
    bool set_swap_interval(int refreshes);
    void show_frame() { SDL_GL_SwapWindow(own->handle()); }
    void notice(const SDL_WindowEvent& event);
    /// Tells SDL of a window that the window manager took out of fullscreen. Called once a frame.
    void follow_window_manager();

    int display_rate() const { return desktop.refresh_rate; }
    bool is_mouse_looking() const { return mouse_look; }
    /// The system gives positions in points, which a dense display shows with several pixels each.
    double pixels_per_point() const;

private:
    bool has_flag(Uint32 flag) const { return (SDL_GetWindowFlags(own->handle()) & flag) != 0; }
    std::optional<bool> has_frame() const;
    bool covers_display() const;
    SDL_DisplayMode read_desktop() const;

    std::unique_ptr<gl_window> own;
    SDL_DisplayMode desktop = read_desktop();
    bool fullscreen_asked = true;
    Uint64 answer_due = 0; // in SDL's ticks
    bool focus_lost = false;
    bool mouse_look = false;
    SDL_Point parked_mouse{};
    std::optional<int> asked_interval;
    bool interval_held = false;
};

} // namespace fobby
