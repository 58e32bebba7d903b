#pragma once

#include "worlds/level_file.h"

namespace fobby {

/// `wall`, placed, turned and stretched so that it runs between two different points.
placed laid_along(placed wall, vec2 from, vec2 to);

} // namespace fobby
