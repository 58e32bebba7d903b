#pragma once

#include "core/game.h"

namespace fobby {

class player;

/// A player's chase camera, and the fixed view that opens and closes a level.
class projection final : public game_object {
public:
    static constexpr double least_distance = 20;
    static constexpr double top_down_angle = 0.7;
    static constexpr double establishing_pitch = 0.3; // down, for each unit ahead

    projection(fobby::game& game, player& followed);

    void room_start() override;
    void room_end() override;
    void before_step() override;
    void after_step() override;
    /// Sets up the view that everything after it is drawn in.
    void draw(const viewport& view) const override;

    void update_camera();
    void set_chase_cam_cords();
    /// Leaves the establishing view for the place behind the player.
    void take_over();

    /// Turns it by hand, scaled by the settings of that player; it then stays where it was put.
    void turn(double by_degrees, int player_index);
    /// Lets it swing behind the player again.
    void follow();
    /// Looks for what stands in the way at its next update, as when its eye has jumped far since the last one.
    void look_afresh() { old_cam_distance = -1; }
    void snap();

    /// Its player's viewport.
    int index() const;
    vec3 eye() const { return {cam_x, cam_y, cam_z}; }
    /// Whether it has moved or turned since the visibility sweep last looked through it.
    bool has_moved() const { return camera_direction != old_cam_dir || eye() != old_eye; }
    void mark_swept() {
        old_cam_dir = camera_direction;
        old_eye = eye();
    }

    handle<player> my_player;
    double camera_direction = 0;
    bool move_to_players_direction = true;
    bool snap_cam = false;

    double cam_distance;
    double cam_x = 0;
    double cam_y = 0;
    double cam_z = 0;
    double cam_angle = 1; // 1 is the chase view, and `top_down_angle` the view from above
    bool top_down = false;
    vec2 anchor; // what the visibility sweep measures from

    // The establishing view, which a level sets.
    double cam_start_x = 100;
    double cam_start_y = 100;
    double cam_start_z = 200;
    double cam_start_dir = 315;
    bool show_player_view = false;

private:
    // projection.cpp
    double full_distance() const;
    vec3 chase_eye(double distance) const;
    void place_eye(vec3 point);
    void chase();
    void swing_behind();
    void tilt();
    void fade_near_flowers();
    perspective view_from(const viewport& view) const;

    // projection_obstacles.cpp
    void avoid_obstacles();
    void avoid_wall(const body& barrier);
    void avoid_block(const body& block, double bottom, double top);
    void camera_hit_block(const body& block, double bottom, double top);

    // projection_mouse_look.cpp
    bool owns_mouse() const;
    void look_by_mouse();
    void look_by_android_pointer();
    void release_mouse();
    void turn_by_mouse(double pixels_left, double screen_width);
    /// Turns it by hand and leaves it there, yet leaves a pending snap for the next jump to take up.
    void turn_keeping_snap(double by_degrees, int player_index);

    double old_cam_dir = -1;
    vec3 old_eye{-1, -1, -1};
    double old_cam_distance = -1;
    bool pointer_is_locked = false;
    bool wants_pointer = false;
    bool just_unpaused = true;
};

/// Whether the level keeps the camera overhead while a player is down between its walls.
constexpr bool is_maze_room(room_id id) {
    return id == room_id::level_2_2 || id == room_id::level_2_6;
}

} // namespace fobby
