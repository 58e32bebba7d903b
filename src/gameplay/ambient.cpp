/*
 * Looks at the present state on each call: without a pause the answer is false at once, and a room
 * without a hud cannot show the banner.
 */
#include "gameplay/ambient.h"

#include "gameplay/hud.h"
#include "menus/dialog.h"

namespace fobby {

bool ambient_frozen(const game& game) {
    if (!game.pause_state.pause) return false;
    if (dialog_is_open(game, dialog_purpose::pause_menu) || dialog_is_open(game, dialog_purpose::hidden_model))
        return true;
    const hud* level = game.room.first<hud>();
    return level && level->shows_banner();
}

} // namespace fobby
