#include "host/sdl/sdl_pointers.h"

#include <algorithm>

namespace fobby {

void sdl_pointers::notice(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: move_mouse(event.motion); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: click(event.button); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: touch(event.tfinger); break;
    case SDL_WINDOWEVENT: find_mouse(event.window); break;
    default: break;
    }
}

void sdl_pointers::move_mouse(const SDL_MouseMotionEvent& event) {
    if (screen.is_mouse_looking())
        devices.report_mouse_look(event.xrel);
    else
        place_mouse(event.x, event.y);
}

/// A window that moves, or changes size, under a mouse that stays still hears of no motion.
void sdl_pointers::find_mouse(const SDL_WindowEvent& event) {
    const bool moved_under_it = event.event == SDL_WINDOWEVENT_MOVED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                event.event == SDL_WINDOWEVENT_ENTER;
    if (!moved_under_it || screen.is_mouse_looking()) return;
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    place_mouse(x, y);
}

/// The system tells which pixel, or point, the mouse is on, and it stands for the middle of it: then a button drawn on
/// whole pixels answers on each of them and on no other.
void sdl_pointers::place_mouse(int x, int y) {
    constexpr double to_middle = 0.5;
    devices.pointers[0].position = (vec2(x, y) + to_middle) * screen.pixels_per_point();
}

void sdl_pointers::click(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (!screen.is_mouse_looking()) place_mouse(event.x, event.y);
    if (event.button == SDL_BUTTON_LEFT) devices.pointers[0].touch.report(down);
    if (event.button == SDL_BUTTON_RIGHT) devices.right_button.report(down);
}

/// A finger keeps the lowest pointer that was free when it came down.
void sdl_pointers::touch(const SDL_TouchFingerEvent& event) {
    // Fingers on a touchpad are not at any place on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const std::optional finger = event.fingerId;
    auto* place = std::ranges::find(fingers, finger);
    if (place == fingers.end() && event.type == SDL_FINGERDOWN) place = std::ranges::find(fingers, decltype(finger)());
    if (place == fingers.end()) return;

    const bool down = event.type != SDL_FINGERUP;
    *place = down ? finger : std::nullopt;
    pointer_state& pointer = devices.pointers[place - fingers.begin()];
    pointer.position = vec2(event.x, event.y) * screen.size();
    pointer.touch.report(down);
}

} // namespace fobby
