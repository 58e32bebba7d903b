#include "menus/level_link.h"

namespace fobby {

run_figures current_run(const game& /*game*/) {
    return {};
}

void draw_hud_over_dialog(game& /*game*/, const viewport& /*view*/) {}

void hand_over_to_cameras(game& /*game*/) {}

} // namespace fobby
