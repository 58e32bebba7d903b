/*
 * Works out which cameras see each object and records it in the object's visibility flags. Each
 * sweep first finds how still an object may be and yet need another look, then sums up every
 * camera as a lookout and tests the due objects against them all. Objects that are not due keep
 * their flags from an earlier sweep.
 */
#include "gameplay/visibility.h"

#include "gameplay/mechanisms/moving_platform.h"
#include "gameplay/player.h"
#include "gameplay/projection.h"

#include <glm/geometric.hpp>

namespace fobby {
namespace {

constexpr double view_margin = 20; // degrees
constexpr double widest_wedge = 85;
constexpr double size_per_degree = 17; // a large object's edge shows before its position does

constexpr double least_surroundings = 64;
constexpr double top_down_surroundings = 100;
constexpr double top_down_reach = 400;
constexpr double top_down_reach_per_fov = 40;

constexpr double above_eye = 32;
constexpr double above_eye_per_fov = 16;
constexpr double above_feet = 48;

double view_range_of(const game& game) {
    // Turns the vertical view angle into half the horizontal one, plus the margin. An angle of 90
    // at a ratio of 1 gives 45 + 20 = 65 degrees.
    const double half_height = std::tan(radians(game.preferences.view_angle() / 2));
    return view_margin + degrees(std::atan(half_height * game.display_metrics.ratio));
}

/// The ground within some angle of a line of sight.
struct wedge {
    bool contains(vec2 point) const {
        const vec2 offset = point - eye;
        // Compares cosines without a division or an arccosine, which needs `ahead` to be of length
        // 1. A point at the eye itself counts as inside, since both sides are 0.
        return glm::dot(offset, ahead) >= glm::length(offset) * least_cosine;
    }
    bool meets(const rectangle& box) const;

    vec2 eye;
    vec2 ahead;
    double least_cosine;
};

bool wedge::meets(const rectangle& box) const {
    bool to_the_left = false;
    bool to_the_right = false;
    bool in_front = false;
    for (const vec2 corner : {vec2(box.x1, box.y1), {box.x2, box.y1}, {box.x1, box.y2}, {box.x2, box.y2}}) {
        if (contains(corner)) return true;
        const vec2 offset = corner - eye;
        const double side = offset.x * ahead.y - offset.y * ahead.x;
        to_the_left = to_the_left || side > 0;
        to_the_right = to_the_right || side < 0;
        in_front = in_front || glm::dot(offset, ahead) > 0;
    }
    // A wide wall close ahead can have every corner outside the wedge and still cross the line of
    // sight. Corners on both sides, with one in front, catch that.
    return to_the_left && to_the_right && in_front;
}

/// What one camera can see, worked out once for a whole sweep.
class lookout {
public:
    lookout(const game& game, const projection& camera)
        : slot(camera.index()), anchor(camera.anchor),
          view_range(game.render_state.view_range), view{camera.eye(), along(camera.camera_direction),
                                                         cos_degrees(view_range)} {
        const double fov = game.preferences.fov;
        // Whichever is higher counts, so things around the player's feet are kept even when the
        // camera is low. With cam_z 100 and fov 1 the first term is 148.
        ceiling = std::max(camera.cam_z + above_eye + above_eye_per_fov * fov, camera.my_player->z + above_feet);
        surroundings = std::max(camera.cam_distance, least_surroundings);
        if (camera.top_down) surroundings += top_down_surroundings;
        // Only a view from above has a limited reach: 400 at fov 0, 480 at fov 2. Otherwise it
        // stays infinite and rules nothing out.
        if (camera.show_player_view && camera.cam_angle <= projection::top_down_angle) {
            reach = top_down_reach + top_down_reach_per_fov * std::max(0.0, fov);
        }
    }

    bool sees(const world_object& object) const {
        if (object.z > ceiling) return false;
        const rectangle box = object.footprint().bounds();
        const double distance = distance_between(anchor, box);
        if (distance >= reach) return false;
        // Near objects are kept whatever their direction, so turning the camera on the spot does
        // not make them pop in.
        if (distance <= surroundings) return true;
        return object.sweep_by == sweep_test::block ? view.meets(box) : faces(object);
    }

    int slot;

private:
    bool faces(const world_object& object) const {
        const vec2 size = object.plan_rectangle().size();
        // A size of 170 widens the range by 10 degrees. The cap keeps the angle below 90, so
        // nothing behind the eye passes.
        const double range = std::min(view_range + std::max(size.x, size.y) / size_per_degree, widest_wedge);
        return wedge{view.eye, view.ahead, std::cos(radians(range))}.contains(object.position());
    }

    vec2 anchor;
    // Must stay declared before `view`, whose cosine is computed from it during construction.
    double view_range;
    wedge view;
    double ceiling;
    double surroundings; // seen whichever way the camera faces
    double reach = std::numeric_limits<double>::infinity();
};

/// The stillest objects that this sweep has to look at again.
swept stillest_due(const game& game, bool range_changed) {
    if (range_changed || std::ranges::any_of(game.room.all<projection>(), &projection::has_moved)) {
        return swept::when_cameras_move;
    }
    return game.room.exists<moving_platform>() ? swept::when_anything_moves : swept::always;
}

void sweep(world_object& object, const std::vector<lookout>& cameras) {
    // With one camera, `visible` says all there is to say about a small object.
    const bool by_viewport = cameras.size() > 1 || object.sweep_by == sweep_test::block;
    object.visible = false;
    for (const lookout& camera : cameras) {
        const bool seen = camera.sees(object);
        // Otherwise my_visible keeps its old values. The loop never stops early, because each
        // viewport needs its own answer.
        if (by_viewport) object.my_visible.at(camera.slot) = seen;
        object.visible = object.visible || seen;
    }
}

} // namespace

void deactivate_far_away_objects(game& game) {
    const double range = view_range_of(game);
    // Has to come before the new range is stored and the cameras are marked as swept, since it
    // looks for exactly those changes.
    const swept due = stillest_due(game, range != game.render_state.view_range);
    // The lookouts read the range from here, so it is stored before they are made.
    game.render_state.view_range = range;

    std::vector<lookout> cameras;
    for (projection& camera : game.room.all<projection>()) {
        cameras.emplace_back(game, camera);
        camera.mark_swept();
    }
    for (world_object& object : game.room.all<world_object>()) {
        // Relies on `swept` being ordered from the stillest objects up to `always`.
        if (object.sweep_when >= due) sweep(object, cameras);
    }
}

} // namespace fobby
