#include "app/room_table.h"

#include "core/game.h"

namespace fobby {

void build_room(game& /*game*/) {}

} // namespace fobby
