#include "menus/level_link.h"

#include "gameplay/hud.h"

namespace fobby {

run_figures current_run(const game& game) {
    const hud& run = *game.room.first<hud>();
    return {run.jump_count, run.level_time, run.level_time_2};
}

void draw_hud_over_dialog(game& /*game*/, const viewport& /*view*/) {}

void hand_over_to_cameras(game& /*game*/) {}

} // namespace fobby
