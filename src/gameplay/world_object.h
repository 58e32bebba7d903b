#pragma once

#include "core/game.h"

namespace fobby {

class moving_platform;

/// Which of the visibility sweeps look at an object, from the fewest to the most.
enum class swept {
    never,
    when_cameras_move,
    when_anything_moves, // it may be riding a moving platform
    always,
};

/// What the sweep looks for in a camera's view: the object's position, or any part of its rectangle.
enum class sweep_test { small_object, block };

/// Something that a level has at a place and a height.
class world_object : public game_body {
public:
    using parent_kinds = kinds<world_object>;

    world_object(fobby::game& game, const placement& place, footprint_shape shape = {}, swept when = swept::never,
                 sweep_test test = sweep_test::small_object);

    vec3 base() const { return {x, y, z}; }
    bool seen_in(const viewport& view) const { return my_visible.at(view.index); }

    double z = 0;
    bool z_override = false;        // the level has fixed its height: nothing lifts it
    std::array<bool, 2> my_visible; // by viewport
    swept sweep_when;
    sweep_test sweep_by;

protected:
    /// Rises to the highest `top()` among those of these kinds that it overlaps.
    template <class... Supports>
    void settle_on_support() {
        (settle_on<Supports>(), ...);
    }

    /// For every `after_step`. True when it was carried along, so that a cached transform is out of date.
    bool ride_moving_platform();
    /// The first that it overlaps. An object that has none at the first asking is spared the search from then on.
    const moving_platform* find_moving_platform();
    bool ride(const moving_platform& carrier);
    /// Leaves the question open, for something that has yet to come to rest.
    void keep_looking_for_moving_platform() { on_moving_platform.reset(); }

private:
    template <class Support>
    void settle_on() {
        if (z_override) return;
        for (const Support& support : game.room.all<Support>()) {
            if (support.top() > z && overlaps(support)) z = support.top();
        }
    }

    std::optional<bool> on_moving_platform;
};

} // namespace fobby
