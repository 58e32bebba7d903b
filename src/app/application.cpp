#include "app/application.h"

#include "app/game_controller.h"
#include "app/room_table.h"
#include "core/capabilities.h"
#include "core/room_change.h"
#include "input/in_game_input.h"
#include "menus/dialog.h"

#include <utility>

namespace fobby {

application::application(host& machine) : game(machine) {
    game.make<room_fade>();
    game.make<game_controller>();
    make_in_game_inputs(game); // after the controller, which tells them what kind of device is in use
    build_room(game);
    game.room.start();
}

void application::step() {
    game.mixer.advance(game.host.frame_time());
    game.room.step(game.pointer_touch(0).released());
    switch_rooms();
}

void application::draw() {
    // Drawing is most of a frame's work, and would keep the processor busy for a player who is away.
    if (game.host.window().is_minimised()) return;
    const display_metrics& display = game.display_metrics;
    game.host.renderer().begin_frame({
        .screen = display.size(),
        .surface = display.frame_surface,
        .picture_code = fog_shader_available(game.host) ? game.preferences.picture_code() : neutral_picture_code,
        .background = game.render_state.background,
    });
    for (const viewport& view : display.viewports()) {
        game.render_state.begin_viewport(view);
        game.room.draw(view);
    }
    game.render_state.begin_viewport({0, display.screen()});
    game.room.draw_over_screen();
    game.host.renderer().end_frame();
    if (game.pictures.sweep()) game.host.renderer().return_freed_memory();
}

/// A room may hand over to another as it starts.
void application::switch_rooms() {
    while (const std::optional<room_id> target = std::exchange(game.requested_room, std::nullopt)) {
        dismiss_dialog(game);
        game.room.end();
        game.current_room = *target;
        build_room(game);
        game.room.start();
    }
}

} // namespace fobby
