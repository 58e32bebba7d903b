/*
 * Finds out which device, if any, asks for an action in this frame. A fixed table gives the keys,
 * pad controls and hint of an action; the keyboard and the pads are both asked, and the row's
 * order settles a tie. The answer also updates the input state that is shared through the game: a
 * pad's slot, 0 or more, turns gamepad mode on, and a keyboard turns it off.
 */
#include "input/triggers.h"

#include "core/capabilities.h"
#include "gameplay/tutorial.h"

namespace fobby {
namespace {

using key_list = std::initializer_list<key>;

/// When a key and a pad both fire, it is the one asked first that the hints then speak of.
enum asks_first { keys_first, pads_first };

// Each half has its own list, which need not be part of `whole`: keypad_3 snaps the camera on the
// whole keyboard but turns it right on the right half.
struct trigger {
    action performs;
    hint teaches;
    asks_first order;
    edge fires_when;
    key_list whole;
    key_list left_half;
    key_list right_half;
    std::initializer_list<pad_control> pad_controls;
};

using enum key;

// clang-format off
constexpr std::array<trigger, 8> triggers{{
    {action::left, hint::walk, keys_first, edge::held,
     {left, a, keypad_4}, {a}, {left, keypad_4},
     {&pad_layout::map_dpad_left}},
    {action::right, hint::walk, pads_first, edge::held,
     {right, d, keypad_6}, {d}, {right, keypad_6},
     {&pad_layout::map_dpad_right}},
    {action::forward, hint::walk, keys_first, edge::held,
     {up, w, keypad_8}, {w}, {up, keypad_8},
     {&pad_layout::map_dpad_up}},
    {action::back, hint::walk, keys_first, edge::held,
     {down, s, keypad_2, keypad_5}, {s}, {down, keypad_2, keypad_5},
     {&pad_layout::map_dpad_down}},
    {action::jump, hint::jump, keys_first, edge::held,
     {space, enter, keypad_enter, z, x}, {space}, {enter, keypad_enter},
     {&pad_layout::map_face1, &pad_layout::map_face2, &pad_layout::map_face3, &pad_layout::map_face4}},
    {action::camera_left, hint::turn_camera, pads_first, edge::held,
     {q, keypad_7}, {q}, {keypad_7, keypad_1},
     {&pad_layout::map_shoulder_l, &pad_layout::map_trigger_l}},
    {action::camera_right, hint::turn_camera, pads_first, edge::held,
     {e, keypad_9}, {e}, {keypad_9, keypad_3},
     {&pad_layout::map_shoulder_r, &pad_layout::map_trigger_r}},
    {action::camera_snap, hint::reset_camera, keys_first, edge::pressed,
     {keypad_3, r, f, x}, {r, f}, {keypad_plus, keypad_minus},
     {&pad_layout::map_stick_l, &pad_layout::map_stick_r}},
}};
// clang-format on

bool keys_fire(host& machine, const trigger& rule, device_code keyboard) {
    // A player who holds a pad has its slot as the device, which falls to the default below, so no
    // key fires for them.
    const auto any_of = [&](key_list keys) { return machine.devices.any_key(keys, rule.fires_when); };
    switch (keyboard) {
    case left_keyboard: return any_of(rule.left_half);
    case right_keyboard: return any_of(rule.right_half);
    case whole_keyboard:
        return any_of(rule.whole) || (rule.performs == action::camera_snap && right_click_pressed(machine));
    default: return false;
    }
}

device_code ask_keyboard(game& game, const trigger& rule, int player_number) {
    const device_code keyboard = game.party.two_player ? game.party.device_of(player_number) : whole_keyboard;
    return keys_fire(game.host, rule, keyboard) ? keyboard : no_device;
}

// The lowest slot that fires wins; with two players, the other player's pad is passed over.
device_code ask_pads(game& game, const trigger& rule, int player_number) {
    for (int slot = 0; slot < game.input_state.gamepad_devices; ++slot) {
        const auto fires = [&](pad_control control) { return shows(game.pad_button(slot, control), rule.fires_when); };
        if (is_correct_device(game.party, player_number, slot) && std::ranges::any_of(rule.pad_controls, fires)) {
            return slot;
        }
    }
    return no_device;
}

// If a key and pad 0 fire together, action::right yields 0, while action::jump yields the
// keyboard.
device_code firing_device(game& game, const trigger& rule, int player_number) {
    const device_code keyboard = ask_keyboard(game, rule, player_number);
    const device_code pad = ask_pads(game, rule, player_number);
    return pad != no_device && (rule.order == pads_first || keyboard == no_device) ? pad : keyboard;
}

} // namespace

device_code ask_trigger(game& game, action wanted, int player_number) {
    const auto rule = std::ranges::find(triggers, wanted, &trigger::performs);
    if (rule == triggers.end()) return no_device;

    // This comes before the devices are asked, so that the mode is dropped even in a frame where
    // nothing fires.
    input_state& input = game.input_state;
    if (input.gamepad_devices == 0 || game.party.shares_keyboard()) input.gamepad_mode = false;

    // Without a device, the touch display and the tutorial stay as they are. Players count from 1,
    // but the hint takes them from 0.
    const device_code device = firing_device(game, *rule, player_number);
    if (device == no_device) return device;
    input.gamepad_mode = device >= 0;
    if (wanted != action::camera_snap) input.show_touch = false;
    hint_followed(game, rule->teaches, player_number - 1);
    return device;
}

} // namespace fobby
