#pragma once

#include "host/space.h"

// From what a pilot wants to where its left stick must be: x to the right, y toward the thumb.

namespace fobby {

class player;

/// On foot or in a jump: the move wanted, of any length. Wishing for none brakes.
vec2 stick_to_move(const player& me, vec2 wish, double lag);

/// Under the leaf: toward a point, slowing down for tight turns, and so as to be down to `z` on getting there.
vec2 stick_to_glide(const player& me, vec2 point, double z, double lag);

} // namespace fobby
