/*
 * Turns SDL's mouse, finger and window events into pointer positions in pixels and presses on the
 * shared input devices.
 */
#pragma once

#include "host/input_devices.h"
#include "host/sdl/sdl_window.h"

namespace fobby {

/// Reports the mouse and the fingers.
class sdl_pointers {
public:
    sdl_pointers(input_devices& devices, const sdl_window& screen) : devices(devices), screen(screen) {}

    void notice(const SDL_Event& event);

private:
    void move_mouse(const SDL_MouseMotionEvent& event);
    void find_mouse(const SDL_WindowEvent& event);
    void place_mouse(int x, int y);
    void click(const SDL_MouseButtonEvent& event);
    void touch(const SDL_TouchFingerEvent& event);

    input_devices& devices;
    const sdl_window& screen;
    // A finger found at index 2 drives devices.pointers[2], and an empty place is free. The mouse
    // uses pointer 0 without taking a place here.
    std::array<std::optional<SDL_FingerID>, input_devices::pointer_count> fingers; // by pointer
};

} // namespace fobby
