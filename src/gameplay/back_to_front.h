#pragma once

#include "gameplay/world_object.h"
#include "runtime/sort_ties_by_place.h"

#include <algorithm>
#include <vector>

namespace fobby {

/// One that a viewport sees, with its distance in steps and its place among those seen.
template <class Kind>
struct seen_at_distance {
    const Kind* which;
    double steps_away;
    std::size_t place;
};

/// A batch keeps one from frame to frame, so that drawing asks the heap for nothing.
template <class Kind>
using back_to_front_list = std::vector<seen_at_distance<Kind>>;

/// Those of a half-transparent kind that a viewport sees, farthest first. Distances are told apart in steps of `step`
/// up to `most_steps`, so that neighbours keep their order, and do not flicker, while the camera drifts. Those at the
/// same distance keep the order they were made in. `seen` is filled afresh and given back.
template <class Kind>
const back_to_front_list<Kind>& back_to_front(const game& game, const viewport& view, double step, double most_steps,
                                              back_to_front_list<Kind>& seen) {
    const vec3 eye = game.render_state.cur_proj.value_or(camera_pose()).eye;
    seen.clear();
    for (const Kind& each : game.room.all<Kind>()) {
        if (!each.seen_in(view)) continue;
        const double steps_away = std::min(std::round(point_distance_3d(each.centre(), eye) / step), most_steps);
        seen.push_back({&each, steps_away, seen.size()});
    }
    sort_ties_by_place(seen, std::greater(), &seen_at_distance<Kind>::steps_away);
    return seen;
}

} // namespace fobby
