/*
 * Builds the room in which two players claim their input devices and player 2 gets a save. The
 * build settles the save choice and the devices first, then either hands over to the shared
 * keyboard room or lays out the roster panel and the buttons. From then on the start button's
 * refresh does the work: it lets devices join or leave the two sides held in game.party, then sets
 * its own text and disabled state from the result. The save button steps through the slots that
 * player 2 can take and loads the settings of each choice.
 */
#include "core/capabilities.h"
#include "core/room_change.h"
#include "core/settings.h"
#include "core/strings.h"
#include "input/pad_map.h"
#include "menus/focus.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/menu_panel.h"
#include "menus/player_roster.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr double roster_top = 144;
constexpr grid column{.top = 448, .cell = layout::row_size};

// Clears a side unless it holds the whole keyboard or a connected pad. Without pad support,
// whole_keyboard is the one code that stays.
void drop_unplugged_pads(game& game) {
    for (device_code* device : {&game.party.gp_1, &game.party.gp_2}) {
        const bool plugged_in = game.host.platform.supports_pads && game.host.devices.pad(*device).is_connected();
        if (*device != whole_keyboard && !plugged_in) *device = no_device;
    }
}

/// A taken side is set free, whichever device holds it.
void join_or_leave(device_code& side, device_code device) {
    side = side == no_device ? device : no_device;
}

void poll_pads(game& game) {
    party& players = game.party;
    for (int slot = 0; slot < game.input_state.gamepad_devices; ++slot) {
        // A pad that holds one side is barred from the other, so one pad cannot fill both. With
        // pad 0 on side 1, its face 4 button does nothing until face 3 has released the side.
        if (players.gp_2 != slot && game.pad_button(slot, &pad_layout::map_face3).released()) {
            join_or_leave(players.gp_1, slot);
        } else if (players.gp_1 != slot && game.pad_button(slot, &pad_layout::map_face4).released()) {
            join_or_leave(players.gp_2, slot);
        }
    }
}

void poll_keyboard(game& game, const button& start) {
    const input_devices& devices = game.host.devices;
    // Pads are stored by their slot, counted from 0, so this keeps the Q key from throwing out a
    // pad that has joined as player 1.
    const bool held_by_a_pad = game.party.gp_1 >= 0;
    if (devices.kbd_key_pressed(key::q) && !held_by_a_pad) join_or_leave(game.party.gp_1, whole_keyboard);
    if (devices.kbd_key_pressed(key::e)) {
        game.menu_memory.went_back = false;
        // This way out is a key and not a press on a button, so the start button's index is put on
        // the focus stack by hand, before the room changes.
        game.menu_memory.last_button_index.push_back(start.index);
        change_room(game, room_id::mp_keyboard);
    }
}

picture commonest_pad_style(const game& game) {
    int playstation = 0;
    int xbox = 0;
    for (int slot = 0; slot < game.input_state.gamepad_devices; ++slot) {
        if (gp_is_ps(game.host, slot)) {
            ++playstation;
        } else if (gp_is_xb(game.host, slot)) {
            ++xbox;
        }
    }
    if (playstation + xbox == 0) return picture::pad_generic;
    // A tie goes to Xbox: one pad of each kind gives pad_xbox, while two PlayStation pads and one
    // Xbox pad give pad_playstation. Pads of neither kind have no vote.
    return xbox >= playstation ? picture::pad_xbox : picture::pad_playstation;
}

/// Empty once both are ready.
std::string who_is_missing(const game& game) {
    const bool first = game.party.gp_1 == no_device;
    const bool second = game.party.gp_2 == no_device;
    if (first && second) return game.texts(str_players_arent_ready);
    return first || second ? game.texts(str_player_isnt_ready, first ? 1 : 2) : "";
}

void show_readiness(game& game, button& start) {
    start.text_2 = who_is_missing(game);
    const bool ready = start.text_2.empty();
    // Focus moves just once, on the change from disabled to ready. Without the test on the old
    // state, each refresh would pull the focus back to start, so disabled must be updated after
    // it.
    if (ready && start.disabled) {
        clear_focus(game);
        start.highlighted = true;
    }
    start.disabled = !ready;
}

// The order matters: lost pads go first, then new input is read, so show_readiness judges the
// devices as they stand after this pass. An open dialog holds back the readiness step, because
// that step can move the focus.
void poll_devices(game& game, button& start) {
    // Once a fade has begun, the players go on with the devices that they had.
    if (!game.pause_state.pause) {
        drop_unplugged_pads(game);
        poll_pads(game);
        poll_keyboard(game, start);
    }
    game.input_state.gp_sprite = commonest_pad_style(game);
    if (!game.pause_state.pause_for_dialog) show_readiness(game, start);
}

void add_start_button(game& game) {
    button& start = add_entry(game, str_start, picture::start, go_to(game, room_id::world_select));
    start.box = column[0];
    // Starting out disabled makes the first refresh with two devices already held count as a
    // change, so start then takes the focus.
    start.disabled = true;
    start.refresh = [&game](button& self) { poll_devices(game, self); };
}

/// Player 2 may always go without, which is slot 0.
bool is_available(const game& game, int slot) {
    return slot == 0 || (slot != game.party.user && game.save_io.exists(slot));
}

// Adding choices before the remainder keeps a step back from going negative: with three slots, 0 -
// 1 + 4 gives 3. With steps of 1 or -1 the recursion must end, since slot 0 can always be taken.
int next_available(const game& game, int slot, int step) {
    constexpr int choices = save_slot_count + 1;
    const int next = (slot + step + choices) % choices;
    return is_available(game, next) ? next : next_available(game, next, step);
}

button_action stepping_through_saves(game& game, int step) {
    return [&game, step] {
        game.party.p2_save = next_available(game, game.party.p2_save, step);
        load_p2_settings(game);
        return outcome::stayed;
    };
}

void add_save_button(game& game, const save_name_list& names) {
    // The button keeps a reference to the names held by the heading menu, so that menu has to live
    // as long as the button does.
    const auto show_choice = [&game, &names](button& self) {
        const int slot = game.party.p2_save;
        self.text = game.texts(str_player_2_save, slot == 0 ? game.texts(str_none) : names.at(slot));
    };
    // Stepping on from slot 0 and landing on 0 again means that no other save can be chosen, so
    // the button is disabled.
    add_button(game, {.box = column[1],
                      .center_text = true,
                      .disabled = next_available(game, 0, 1) == 0,
                      .action = stepping_through_saves(game, 1),
                      .left_action = stepping_through_saves(game, -1),
                      .refresh = show_choice});
}

} // namespace

void build_mp_setup(game& game) {
    game.party.two_player = true;
    // The slot kept from before may have been removed, or may now be player 1's own, so it is
    // checked before its settings are loaded.
    if (!is_available(game, game.party.p2_save)) game.party.p2_save = 0;
    load_p2_settings(game);
    drop_unplugged_pads(game); // the halves of a shared keyboard go too
    if (device_has_keyboard(game.host) && !game.host.platform.supports_pads) {
        game.menu_memory.went_back = false; // this screen never put anything on the focus stack
        return game.switch_room(room_id::mp_keyboard);
    }

    const menu& heading = game.make<menu>(game.texts(str_player_setup), picture::multiplayer);
    game.make<menu_panel>(game.make<player_roster>(roster_top).page());
    add_start_button(game);
    add_save_button(game, heading.save_names);
    add_back_button(game, go_back_to(game, room_id::main_menu));
}

} // namespace fobby
