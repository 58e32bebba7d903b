#pragma once

#include "host/keys.h"
#include "host/space.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace fobby {

/// A key, a button or a finger, as one frame sees it. A host reports changes whenever they come; each frame shows at
/// most one, so a tap that fits between two frames is still seen going down and then up.
class switch_state {
public:
    void report(bool down);
    void begin_frame();

    bool held() const { return is_down; }
    bool pressed() const { return is_down && !was_down; }
    bool released() const { return !is_down && was_down; }

private:
    bool is_down = false;
    bool was_down = false;
    bool reported = false;
    bool changed = false; // a report since the last frame differed from `is_down`
};

/// A pad's own number for a button or an axis (0 and up), one of the standard codes below, or `pad_absent`.
using pad_code = int;

inline constexpr pad_code pad_absent = -1;

/// The controls of a pad whose layout the platform knows; far above any pad's own numbers.
enum standard_pad_code : pad_code {
    pad_face1 = 0x8001,
    pad_face2,
    pad_face3,
    pad_face4,
    pad_shoulder_l,
    pad_shoulder_r,
    pad_trigger_l,
    pad_trigger_r,
    pad_select,
    pad_start,
    pad_stick_l,
    pad_stick_r,
    pad_dpad_up,
    pad_dpad_down,
    pad_dpad_left,
    pad_dpad_right,
    pad_axis_lh,
    pad_axis_lv,
    pad_axis_rh,
    pad_axis_rv,
};

struct pad_identity {
    std::string description;
    int button_count = 0;
    int axis_count = 0;
};

/// One pad slot. Without a pad, and for a code that the pad lacks, it reads idle.
class pad_state {
public:
    void connect(pad_identity who);
    void disconnect();
    /// `travel` is 0 to 1; a trigger reports the values between.
    void report_button(pad_code code, double travel);
    void report_axis(pad_code code, double value);
    void begin_frame();

    bool is_connected() const { return connected; }
    const pad_identity& identity() const { return who_it_is; }
    switch_state button(pad_code code) const;
    /// From -1 (left, up) to 1.
    double axis(pad_code code) const;

    double threshold = 0.5; // the travel above which a button counts as held

private:
    struct control {
        pad_code code;
        switch_state state;
        double value = 0;
    };

    static control& find_or_add(std::vector<control>& controls, pad_code code);

    bool connected = false;
    pad_identity who_it_is;
    std::vector<control> buttons;
    std::vector<control> axes;
};

/// The mouse or a finger.
struct pointer_state {
    vec2 position{}; // in window pixels
    switch_state touch;
};

enum class edge { held, pressed, released };

bool shows(const switch_state& state, edge wanted);

/// Everything a player can touch. A host reports into it, and the game reads it.
class input_devices {
public:
    static constexpr int pointer_count = 4;
    static constexpr int most_pads = 33;

    void report_key(key which, bool down) { keys[static_cast<int>(which)].report(down); }
    void report_mouse_look(double pixels) { pending_look += pixels; }
    /// Lets go of every key and pointer, as when the window loses the focus.
    void release_all();
    /// Puts a pad in the lowest free slot; none when all are taken.
    std::optional<int> connect_pad(pad_identity who);
    /// Makes all that was reported since the last frame this frame's state.
    void begin_frame();

    bool kbd_key_held(key which) const { return any_key({which}, edge::held); }
    bool kbd_key_pressed(key which) const { return any_key({which}, edge::pressed); }
    bool kbd_key_released(key which) const { return any_key({which}, edge::released); }
    bool any_key(std::initializer_list<key> among, edge wanted) const;

    /// At least four, as players expect of a console.
    int pad_slot_count() const;
    /// Any number will do: one that is no slot reads as a slot without a pad.
    const pad_state& pad(int slot) const { return slot >= 0 && slot < most_pads ? pads[slot] : no_pad; }

    /// How far the mouse moved to the right in this frame while mouse look is on, in pixels.
    double mouse_look() const { return look; }

    std::array<pointer_state, pointer_count> pointers; // 0 is the mouse or the first finger
    switch_state right_button;
    std::array<pad_state, most_pads> pads;

private:
    std::array<switch_state, key_count> keys;
    pad_state no_pad;
    double pending_look = 0;
    double look = 0;
};

} // namespace fobby
