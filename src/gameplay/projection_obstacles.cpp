#include "gameplay/mechanisms/moving_platform.h"
#include "gameplay/player.h"
#include "gameplay/projection.h"
#include "gameplay/solids/big_tree.h"
#include "gameplay/solids/height_wall.h"
#include "gameplay/solids/platform.h"
#include "gameplay/solids/snow_wall.h"
#include "gameplay/solids/wall.h"

namespace fobby {
namespace {

constexpr double above_the_walls = 110;
constexpr double block_margin = 5;
constexpr double sight_start = 1.0 / 16; // of the way to the eye: a block that the player leans on hides nothing

/// A single small block is seen past easily enough.
bool can_hide_player(const platform& block) {
    return block.z2 - block.z > tile || block.x_scale > 1 || block.y_scale > 1;
}

} // namespace

void projection::avoid_obstacles() {
    for (const snow_wall& each : game.room.all<snow_wall>()) avoid_wall(each);
    if (!top_down) {
        for (const snow_wall_short& each : game.room.all<snow_wall_short>()) avoid_wall(each);
    }
    if (cam_z < above_the_walls) {
        for (const wall& each : game.room.all<wall>()) avoid_wall(each);
    }

    for (const platform& each : game.room.all<platform>()) {
        if (can_hide_player(each)) avoid_block(each, each.z, each.top());
    }
    for (const height_wall& each : game.room.all<height_wall>()) avoid_block(each, each.z, each.top());
    for (const moving_platform& each : game.room.all<moving_platform>()) avoid_block(each, each.z, each.top());
    for (const big_tree& each : game.room.all<big_tree>()) avoid_block(each, each.z, each.top());
}

/// Tested against the wall's own turned footprint: its bounding rectangle would pull the camera in all along a level's
/// slanting borders.
void projection::avoid_wall(const body& barrier) {
    const footprint ground = barrier.footprint();
    while (cam_distance > least_distance && ground.crossed_by(my_player->position(), eye())) {
        cam_distance -= 1;
        set_chase_cam_cords();
    }
}

void projection::avoid_block(const body& block, double bottom, double top) {
    // Nearer than the least it cannot come, and trying would only take the anchor off its player.
    if (cam_distance <= least_distance || top <= my_player->z + player::body_height) return;
    if (block.plan_rectangle().grown(cam_distance + block_margin).contains(eye())) camera_hit_block(block, bottom, top);
}

/// Tries ever nearer eyes until the block is out of the way, but moves only to those that are level with it: a camera
/// that sees over a block stays where it is.
void projection::camera_hit_block(const body& block, double bottom, double top) {
    const footprint ground = block.footprint();
    const rectangle surroundings = block.plan_rectangle().grown(block_margin);
    const vec2 watched = my_player->position();
    const auto is_level = [&](vec3 point) { return point.z > bottom && point.z < top; };
    const auto is_inside = [&](vec3 point) { return is_level(point) && surroundings.contains(point); };
    const auto hides_from = [&](vec2 point) {
        return ground.crossed_by(watched + (point - watched) * sight_start, point);
    };

    vec3 trial = eye();
    double distance = cam_distance;
    while (distance > least_distance && (is_inside(eye()) || hides_from(trial))) {
        distance -= 1;
        trial = chase_eye(distance);
        if (!is_level(trial)) continue;
        cam_distance = distance;
        place_eye(trial);
    }
    anchor = trial;
}

} // namespace fobby
