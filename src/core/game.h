#pragma once

#include "core/canvas.h"
#include "core/display_metrics.h"
#include "core/mixer.h"
#include "core/records.h"
#include "core/render_state.h"
#include "core/save_io.h"
#include "core/texts.h"
#include "host/host.h"
#include "runtime/body.h"
#include "runtime/random_source.h"
#include "runtime/room.h"

namespace fobby {

/// Everything that one running game is. There is no other shared state, so two can run side by side.
class game {
public:
    explicit game(fobby::host& machine);

    template <class Kind, class... Arguments>
    Kind& make(Arguments&&... arguments) {
        return room.make<Kind>(*this, std::forward<Arguments>(arguments)...);
    }

    /// Switches rooms as soon as the running event returns. Nearly always `change_room`, which fades, is what is meant.
    void switch_room(room_id target);
    void quit_game() { host.quit(); }

    /// A pointer's position on the screen layer.
    vec2 pointer_gui(int pointer) const;
    const switch_state& pointer_touch(int pointer) const { return host.devices.pointers.at(pointer).touch; }
    switch_state pad_button(int slot, pad_control control) const;
    double pad_axis(int slot, pad_control control) const;

    fobby::host& host;

    fobby::preferences preferences;
    fobby::party party;
    fobby::progress progress; // of the selected save in the current mode; rebuilt at every room's end
    fobby::texts texts;
    fobby::level_look level_look;
    fobby::frame_state frame_state;
    fobby::pause_state pause_state;
    fobby::input_state input_state;
    fobby::pad_map pad_map;
    fobby::menu_memory menu_memory;
    fobby::menu_flow menu_flow;
    fobby::display_metrics display_metrics;

    room_id current_room = room_id::company_logo;
    std::optional<room_id> requested_room;

    random_source random; // for the simulation only: drawing may be skipped, and must not shift its numbers
    fobby::save_io save_io;
    fobby::mixer mixer;
    fobby::mesh_handles mesh_handles;
    picture_store pictures;
    fobby::render_state render_state;
    fobby::canvas canvas;

    fobby::room room; // last, so that its instances go before anything that they hold on to
};

/// Gives a kind its way to the game.
template <class Base>
class in_game : public Base {
public:
    template <class... Arguments>
    explicit in_game(fobby::game& game, Arguments&&... arguments)
        : Base(game.room, std::forward<Arguments>(arguments)...), game(game) {}

protected:
    fobby::game& game;
};

/// The base of a kind that has no place on the plan.
using game_object = in_game<instance>;

/// The base of a kind that has one. Made with the game, a `placement` and a `footprint_shape`.
using game_body = in_game<body>;

} // namespace fobby
