/*
 * Opens pads as they are plugged in, gives each a slot among the shared input devices, and
 * translates its events into the game's pad codes. A pad whose layout SDL knows is read through
 * the mapped tables, from controller events. Any other is read through the usual tables, from raw
 * joystick events, and its hat stands for the direction buttons. Both ways look the pad up by its
 * instance ID and end in the same report functions.
 */
#include "host/sdl/sdl_pads.h"

#include <span>

namespace fobby {
namespace {

/// On Linux the game looks for Select under this number, on every pad.
constexpr pad_code linux_select = 16;

// In the order of SDL_GameControllerButton and SDL_GameControllerAxis.
constexpr pad_code mapped_buttons[] = {pad_face1,      pad_face2,   pad_face3,     pad_face4,     linux_select,
                                       pad_absent,     pad_start,   pad_stick_l,   pad_stick_r,   pad_shoulder_l,
                                       pad_shoulder_r, pad_dpad_up, pad_dpad_down, pad_dpad_left, pad_dpad_right};
constexpr pad_code mapped_axes[] = {pad_axis_lh, pad_axis_lv, pad_axis_rh, pad_axis_rv, pad_trigger_l, pad_trigger_r};

// What most pads mean by their own numbers. Where there are more than four axes, the third is seldom a stick.
constexpr pad_code usual_buttons[] = {
    pad_face1,    pad_face2, pad_face3,   pad_face4,   pad_shoulder_l, pad_shoulder_r, pad_trigger_l, pad_trigger_r,
    linux_select, pad_start, pad_stick_l, pad_stick_r, pad_dpad_up,    pad_dpad_down,  pad_dpad_left, pad_dpad_right};
constexpr pad_code usual_four_axes[] = {pad_axis_lh, pad_axis_lv, pad_axis_rh, pad_axis_rv};
// The third axis has no code here, so the right stick is read from the fourth and fifth.
constexpr pad_code usual_more_axes[] = {pad_axis_lh, pad_axis_lv, pad_absent, pad_axis_rh, pad_axis_rv};

constexpr std::pair<Uint8, pad_code> hat_directions[] = {{SDL_HAT_UP, pad_dpad_up},
                                                         {SDL_HAT_DOWN, pad_dpad_down},
                                                         {SDL_HAT_LEFT, pad_dpad_left},
                                                         {SDL_HAT_RIGHT, pad_dpad_right}};

void report_button(pad_state& pad, std::span<const pad_code> layout, Uint8 number, Uint8 state) {
    // A number past the end of the table is dropped, and so is one marked pad_absent, such as
    // SDL's guide button, the sixth of the mapped ones. The state, 1 or 0, serves as how far the
    // button is pressed.
    if (number < layout.size() && layout[number] != pad_absent) pad.report_button(layout[number], state);
}

void report_axis(pad_state& pad, std::span<const pad_code> layout, Uint8 number, Sint16 position) {
    const pad_code code = number < layout.size() ? layout[number] : pad_absent;
    // Position 32767 becomes 1, 16384 about 0.5, and -32768 a hair beyond -1.
    const double value = static_cast<double>(position) / SDL_JOYSTICK_AXIS_MAX;
    // SDL counts triggers among the axes, but the game reads them as buttons that can be pressed
    // part of the way.
    if (code == pad_trigger_l || code == pad_trigger_r)
        pad.report_button(code, value);
    else if (code != pad_absent)
        pad.report_axis(code, value);
}

void report_hat(pad_state& pad, Uint8 position) {
    // The position is a set of bits that tells the whole state and not a change, so all four
    // directions are reported each time. Up and right together set two bits, which presses those
    // two and releases down and left.
    for (const auto& [direction, code] : hat_directions) pad.report_button(code, (position & direction) != 0 ? 1 : 0);
}

std::span<const pad_code> usual_axes(const pad_state& pad) {
    // A pad with six axes gets the longer table, and its sixth axis, past the table's end, is
    // dropped.
    if (pad.identity().axis_count > std::ssize(usual_four_axes)) return usual_more_axes;
    return usual_four_axes;
}

pad_identity identify(SDL_Joystick* joystick, SDL_GameController* layout) {
    const char* const name = layout ? SDL_GameControllerName(layout) : SDL_JoystickName(joystick);
    // SDL gives null for a pad without a name, and a string must not be built from null. The
    // counts are the joystick's own even where a layout is known.
    return {name ? name : "", SDL_JoystickNumButtons(joystick), SDL_JoystickNumAxes(joystick)};
}

} // namespace

void sdl_pads::notice(const SDL_Event& event) {
    switch (event.type) {
    // When a pad is added, which is a device index; in the other events it is the instance ID.
    case SDL_JOYDEVICEADDED: connect(event.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED: disconnect(event.jdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (pad_state* pad = find(event.cbutton.which, true))
            report_button(*pad, mapped_buttons, event.cbutton.button, event.cbutton.state);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (pad_state* pad = find(event.caxis.which, true))
            report_axis(*pad, mapped_axes, event.caxis.axis, event.caxis.value);
        break;
    default: notice_unmapped(event);
    }
}

void sdl_pads::notice_unmapped(const SDL_Event& event) {
    switch (event.type) {
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (pad_state* pad = find(event.jbutton.which, false))
            report_button(*pad, usual_buttons, event.jbutton.button, event.jbutton.state);
        break;
    case SDL_JOYAXISMOTION:
        if (pad_state* pad = find(event.jaxis.which, false))
            report_axis(*pad, usual_axes(*pad), event.jaxis.axis, event.jaxis.value);
        break;
    case SDL_JOYHATMOTION:
        if (pad_state* pad = find(event.jhat.which, false)) report_hat(*pad, event.jhat.value);
        break;
    default: break;
    }
}

void sdl_pads::connect(int device_index) {
    // Device indices shift as pads come and go, while the instance ID stays with a pad until it is
    // unplugged, so the map is keyed by that.
    const SDL_JoystickID which = SDL_JoystickGetDeviceInstanceID(device_index);
    if (pads.contains(which)) return;
    open_pad pad;
    pad.joystick.reset(SDL_JoystickOpen(device_index));
    // A motion sensor also calls itself a joystick.
    if (!pad.joystick || SDL_JoystickNumButtons(pad.joystick.get()) <= 0) return;
    // Where the layout will not open, the handle stays empty and the pad is read by its own
    // numbers.
    if (SDL_IsGameController(device_index)) pad.layout.reset(SDL_GameControllerOpen(device_index));

    const std::optional<int> slot = devices.connect_pad(identify(pad.joystick.get(), pad.layout.get()));
    // With no slot to be had, the pad closes as it goes out of scope, and find drops its events
    // because it is not in the map.
    if (!slot) return;
    pad.slot = *slot;
    pads.emplace(which, std::move(pad));
}

void sdl_pads::disconnect(SDL_JoystickID which) {
    // A device that connect turned away is not in the map, and nothing happens. Otherwise the
    // extracted entry lives to the end of this statement, so the slot is disconnected first and
    // SDL's handles close after it.
    if (const auto gone = pads.extract(which)) devices.pads[gone.mapped().slot].disconnect();
}

/// A mapped pad sends every change twice, once by its layout and once by its own numbers.
pad_state* sdl_pads::find(SDL_JoystickID which, bool mapped) {
    const auto found = pads.find(which);
    if (found == pads.end() || (found->second.layout != nullptr) != mapped) return nullptr;
    return &devices.pads[found->second.slot];
}

} // namespace fobby
