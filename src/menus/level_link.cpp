/*
 * Forwards what the dialogs ask of a level to its hud and play code.
 */
#include "menus/level_link.h"

#include "gameplay/hud.h"

namespace fobby {

run_figures current_run(const game& game) {
    // There must be a hud in the room, since the result is dereferenced untested.
    const hud& level = *game.room.first<hud>();
    return {level.jump_count, level.level_time, level.level_time_2, level.timer_stop};
}

void draw_hud_over_dialog(game& game, const viewport& view) {
    draw_hud(game, view);
}

void hand_over_to_cameras(game& game) {
    begin_play(game);
}

} // namespace fobby
