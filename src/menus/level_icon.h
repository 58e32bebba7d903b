#pragma once

#include "core/game.h"

namespace fobby {

/// A level's picture is a view of the level, so a new level has none until it is baked, and shows a plain icon.
inline picture level_icon(const game& game, int level) {
    const picture view = level_picture(level);
    return game.host.read_asset(picture_path(view)) ? view : picture::level_select;
}

} // namespace fobby
