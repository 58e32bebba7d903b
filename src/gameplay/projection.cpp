/*
 * Places a player's camera at each update: at the level's fixed view while an opening or closing
 * dialog is up, otherwise behind the player. The chase turns and tilts first, then puts the eye at
 * full distance, lets obstacles pull it in, and limits how fast it moves back out. Drawing only
 * reads the resulting eye and direction, and flowers close to the eye are faded after the step.
 */
#include "gameplay/projection.h"

#include "core/draw_depth.h"
#include "gameplay/mechanisms/flower.h"
#include "gameplay/player.h"
#include "menus/dialog.h"

namespace fobby {
namespace {

/// Where the eye sits. Half a screen is narrow, so two players are watched from further off.
struct framing {
    double distance;
    double tilted_setback; // the share of the distance that tilting gives back
    double tilted_climb;   // on top of `climb`, when fully tilted
};

constexpr framing one_player{144, 0.25, 0};
constexpr framing two_players{150, 0.38, 175};

constexpr double distance_per_height = 2.5;
constexpr double climb = 600;      // per unit of tilt
constexpr double to_whole = 3.334; // makes a full tilt about 1
constexpr double tilt_speed = 0.05;
constexpr double back_out_speed = 6;

/// The camera turns by one part in `ease` of what is left. Only a counterclockwise turn is limited.
struct swing {
    double ease;
    double limit;
};

// With 50 degrees left this turns 2 per frame at lag 1; from 125 up the limit of 5 holds.
constexpr swing gentle{25, 5};
constexpr swing snapping{5, 55};
constexpr double head_on = 170;
constexpr double lined_up = 0.05;

constexpr double flower_fade_reach = 48;
constexpr double flower_fade_headroom = 4;
constexpr double faded_alpha = 0.5;

constexpr double view_margin = 350;
constexpr double shadow_depth = 4; // how far below the support the shadow still darkens

const framing& framing_of(const party& players) {
    return players.two_player ? two_players : one_player;
}

bool shows_off_the_level(const game& game) {
    using enum dialog_purpose;
    return dialog_is_open(game, level_start) || dialog_is_open(game, level_end) || dialog_is_open(game, game_finished);
}

} // namespace

projection::projection(fobby::game& game, player& followed)
    : game_object(game), my_player(followed), cam_distance(full_distance()), anchor(followed.position()) {
    depth = draw_depth::camera;
}

int projection::index() const {
    return my_player->index();
}

void projection::room_start() {
    update_camera();
}

void projection::after_step() {
    if (!game.frame_state.is_odd_step && !game.pause_state.pause && !top_down) fade_near_flowers();
}

void projection::update_camera() {
    show_player_view = !shows_off_the_level(game);
    if (show_player_view) return chase();
    place_eye({cam_start_x, cam_start_y, cam_start_z});
    camera_direction = cam_start_dir;
}

void projection::set_chase_cam_cords() {
    place_eye(chase_eye(cam_distance));
}

void projection::take_over() {
    show_player_view = true;
    camera_direction = my_player->direction;
    if (is_maze_room(game.current_room)) {
        // Set outright, since tilt() would take about six frames at lag 1 to get from 1 to 0.7.
        cam_angle = top_down_angle;
        top_down = true;
    }
    set_chase_cam_cords();
}

void projection::turn(double by_degrees, int player_index) {
    turn_keeping_snap(by_degrees, player_index);
    // A turn through here cancels a pending snap, whereas mouse turns call turn_keeping_snap
    // directly.
    snap_cam = false;
}

void projection::turn_keeping_snap(double by_degrees, int player_index) {
    camera_direction += by_degrees * game.preferences.cam_turn(player_index);
    move_to_players_direction = false;
}

void projection::follow() {
    move_to_players_direction = true;
    snap_cam = false;
}

void projection::snap() {
    move_to_players_direction = snap_cam = true;
}

double projection::full_distance() const {
    return framing_of(game.party).distance;
}

vec3 projection::chase_eye(double distance) const {
    const framing& frame = framing_of(game.party);
    const double tilted = 1 - cam_angle;
    // For one player at distance 144, a cam_angle of 1 puts the eye 144 behind and 57.6 above the
    // top of the body; at 0.7 it is about 136.8 behind and 237.6 above, so it mostly climbs.
    const double behind = distance * (cam_angle + tilted * to_whole * frame.tilted_setback);
    const double above = distance / distance_per_height + tilted * (climb + tilted * to_whole * frame.tilted_climb);
    return {my_player->position() - along(camera_direction, behind), my_player->z + player::body_height + above};
}

void projection::place_eye(vec3 point) {
    cam_x = point.x;
    cam_y = point.y;
    cam_z = point.z;
}

void projection::chase() {
    camera_direction = wrap_degrees(camera_direction);
    anchor = my_player->position();
    if (move_to_players_direction) swing_behind();
    tilt();

    // It dodges in at once but backs out gently, so that passing a post is not two jolts.
    const double farthest = cam_distance + back_out_speed * game.frame_state.lag;
    // Starts from full distance each time, so `farthest` has to be taken from the last distance
    // first. From 80 at lag 1, a cleared view gives 86, while an obstacle at 60 gives 60 at once.
    cam_distance = full_distance();
    set_chase_cam_cords();
    // Odd steps skip the search while the last distance was full. A camera already pulled in
    // searches on every step, or it would start backing out through the obstacle on the odd ones.
    if (!game.frame_state.is_odd_step || old_cam_distance != full_distance()) avoid_obstacles();
    old_cam_distance = cam_distance = std::min(cam_distance, farthest);
    // The cap may have shortened the distance after the eye was placed, so it is placed again.
    set_chase_cam_cords();
}

void projection::swing_behind() {
    const player& followed = *my_player;
    const double left_to_turn = angle_difference(followed.direction, camera_direction);
    const bool standing = followed.speed == 0 || (followed.on_ice && std::abs(followed.speed) < 1);
    // Control is relative to the camera: swinging round a player who walks at it would spin them both.
    if (std::abs(left_to_turn) >= head_on && !standing && !snap_cam) return;
    // Easing by a share of the rest never quite arrives, so the last bit is set exactly, which
    // also ends a snap.
    if (std::abs(left_to_turn) <= lined_up) {
        camera_direction = followed.direction;
        snap_cam = false;
        return;
    }
    const swing& pace = snap_cam ? snapping : gentle;
    const double setting = snap_cam ? 1 : game.preferences.cam_auto_speed.at(index());
    // A snap takes a fifth of the rest per frame at lag 1, from 100 to 80 to 64, whatever the
    // player's setting.
    camera_direction += std::min(left_to_turn / pace.ease, pace.limit) * game.frame_state.lag * setting;
}

void projection::tilt() {
    const double step = tilt_speed * game.frame_state.lag;
    cam_angle = std::clamp(cam_angle + (top_down ? -step : step), top_down_angle, 1.0);
}

void projection::fade_near_flowers() {
    for (flower& each : game.room.all<flower>()) {
        const vec3 head{each.position(), each.top()};
        const bool near = head.z < cam_z + flower_fade_headroom && point_distance_3d(head, eye()) < flower_fade_reach;
        each.alpha.at(index()) = near && each.my_visible.at(index()) ? faded_alpha : 1;
        // Alpha is kept per viewport but depth is shared, so one camera's fade moves the flower to
        // the faded depth for both.
        each.depth = std::ranges::min(each.alpha) < 1 ? draw_depth::faded_flowers : draw_depth::opaque;
    }
}

void projection::draw(const viewport& view) const {
    // Another player's viewport must keep the view of its own camera.
    if (view.index != index()) return;
    render_state& state = game.render_state;
    state.look_through(view_from(view), camera_direction);
    state.set_viewing_player(my_player->feet() + vec3(0, 0, my_player->bob.z_hop), my_player->fall_to - shadow_depth);
    state.fog_setup();
}

perspective projection::view_from(const viewport& view) const {
    const vec3 at_player = my_player->feet() + vec3(0, -1, player::body_height);
    // A point one unit ahead and 0.3 down, which gives the same pitch wherever the eye is.
    const vec3 over_level = eye() + vec3(along(camera_direction), -establishing_pitch);
    return {
        .eye = eye(),
        .target = show_player_view ? at_player : over_level,
        .view_angle = game.preferences.view_angle(),
        .aspect = view.port.width() / view.port.height(),
        .far_plane = std::max(game.room.size.x, game.room.size.y) + view_margin,
    };
}

} // namespace fobby
