#pragma once

#include "gameplay/world_object.h"

#include <algorithm>
#include <vector>

namespace fobby {

/// Those of a half-transparent kind that a viewport sees, farthest first. Distances are told apart in steps of `step`
/// up to `most_steps`, so that neighbours keep their order, and do not flicker, while the camera drifts.
template <class Kind>
std::vector<const Kind*> back_to_front(const game& game, const viewport& view, double step, double most_steps) {
    const vec3 eye = game.render_state.cur_proj.value_or(camera_pose()).eye;
    std::vector<const Kind*> seen;
    for (const Kind& each : game.room.all<Kind>()) {
        if (each.seen_in(view)) seen.push_back(&each);
    }
    std::ranges::stable_sort(seen, std::greater(), [&](const Kind* each) {
        return std::min(std::round(point_distance_3d(each->centre(), eye) / step), most_steps);
    });
    return seen;
}

} // namespace fobby
