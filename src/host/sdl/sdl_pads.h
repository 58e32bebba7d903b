#pragma once

#include "host/input_devices.h"
#include "host/sdl/sdl_handles.h"

#include <map>

namespace fobby {

/// Reports pads as they come, are played and go.
class sdl_pads {
public:
    explicit sdl_pads(input_devices& devices) : devices(devices) {}

    void notice(const SDL_Event& event);

private:
    struct open_pad {
        sdl_handle<SDL_Joystick, SDL_JoystickClose> joystick;
        sdl_handle<SDL_GameController, SDL_GameControllerClose> layout; // empty when SDL does not know the pad
        int slot = 0;
    };

    void connect(int device_index);
    void disconnect(SDL_JoystickID which);
    void notice_unmapped(const SDL_Event& event);
    pad_state* find(SDL_JoystickID which, bool mapped);

    sdl_service service{SDL_INIT_GAMECONTROLLER};
    input_devices& devices;
    std::map<SDL_JoystickID, open_pad> pads;
};

} // namespace fobby
