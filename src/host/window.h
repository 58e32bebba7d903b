#pragma once

#include "host/space.h"

namespace fobby {

class window {
public:
    virtual ~window() = default;

    /// In pixels; a side is 0 when there is nothing to draw on.
    virtual vec2 size() const = 0;
    virtual double display_width() const = 0;
    virtual double display_dpi() const = 0;

    /// A mode just asked for is reported until the system has answered.
    virtual bool is_fullscreen() const = 0;
    virtual void set_fullscreen(bool on) = 0;

    /// Minimised, or the keyboard focus lost after having had it.
    virtual bool is_suspended() const = 0;
    /// Nothing of the window is on the screen, so a frame drawn for it would be thrown away.
    virtual bool is_minimised() const = 0;

    virtual void show_system_cursor(bool shown) = 0;
    /// While on, the mouse is captured: it moves `input_devices::mouse_look` and leaves the pointer where it is.
    virtual void set_mouse_look(bool on) = 0;
};

} // namespace fobby
