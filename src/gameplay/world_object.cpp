/*
 * Lets an object be carried by a moving platform that it overlaps, and remembers whether it needs
 * to look for one.
 */
#include "gameplay/world_object.h"

#include "gameplay/mechanisms/moving_platform.h"

namespace fobby {

world_object::world_object(fobby::game& game, const placement& place, footprint_shape shape, swept when,
                           sweep_test test)
    : game_body(game, place, shape), my_visible{true, game.party.two_player}, sweep_when(when), sweep_by(test) {}

bool world_object::ride_moving_platform() {
    const moving_platform* carrier = find_moving_platform();
    return carrier != nullptr && ride(*carrier);
}

const moving_platform* world_object::find_moving_platform() {
    // Unset means not yet searched. After one fruitless first search it is false, and later calls
    // return at once; once true, the search goes on even after a miss.
    if (!on_moving_platform.value_or(true)) return nullptr;
    for (const moving_platform& carrier : game.room.all<moving_platform>()) {
        if (!overlaps(carrier)) continue;
        on_moving_platform = true;
        return &carrier;
    }
    if (!on_moving_platform) on_moving_platform = false;
    return nullptr;
}

bool world_object::ride(const moving_platform& carrier) {
    // Lifts an object from below the top, say from 10 to 16, but one at 20 stays there and is not
    // carried.
    if (!z_override) z = std::max(z, carrier.z2);
    if (z != carrier.z2) return false;
    move_by(carrier.displacement());
    return true;
}

} // namespace fobby
