#pragma once

#include "core/game.h"
#include "gameplay/player_sounds.h"
#include "gameplay/walking_bob.h"

#include <array>

namespace fobby {

class bouncy_flower;
class leaf_parachute;
class projection;
class teleporter;

enum class vertical_phase { falling = -1, grounded = 0, rising = 1 };

/// Where the jump input is, as the last frame left it.
enum class jump_input { let_go = -1, held_before = 0, held_now = 1 };

/// The character. The room moves it on the plan; its height is its own business. In each frame the inputs and then the
/// contacts fill in the public fields, and `after_step` acts on them.
class player final : public game_body {
public:
    static constexpr double body_height = 16;
    static constexpr double no_ceiling = 1000;

    /// Makes its camera too. A level then sets `number`, `z` and `direction`.
    player(fobby::game& game, const placement& place);

    void room_start() override;
    void before_step() override;
    void timer_fired(int timer) override;
    void contacts() override;
    void after_step() override;
    void draw(const viewport& view) const override;

    /// Its place in whatever is kept per player, and its viewport.
    int index() const { return number - 1; }
    vec3 feet() const { return {x, y, z}; }
    projection& camera() const;

    /// Asked in every frame in which the jump input is down.
    void press_jump();
    void bounce_off_flower();
    void crumble_hop();
    void catch_leaf(leaf_parachute& leaf);
    void arrive_at(teleporter& exit);
    /// Plays the fanfare, once the last orb's own sound has had its moment.
    void celebrate();
    /// Puts it at rest on whatever is under it.
    void ground();
    /// Whether what carries it can move it by `step` without taking it into a platform or a tree at its height.
    bool can_be_carried(vec2 step) const;

    int number = 1;
    handle<projection> my_projection;
    double z = 0;            // the feet
    double z2 = body_height; // the head

    // What the inputs ask for in this frame, relative to the camera.
    double forward = 0;
    double sideways = 0;
    double control_speed = 0;

    // What the contacts found in this frame.
    double fall_to = 0; // the highest support under the feet
    double hit_above = no_ceiling;
    bool on_ice = false;
    bool on_pushable = false;
    bool above_flower = false;
    handle<bouncy_flower> my_flower;
    vec2 carry{};           // by a moving platform
    bool update_cam = true; // false while a pushable block carries it, and so updates its camera

    bool jumping = false; // a jump is asked for, or it is in the air
    vertical_phase jump_or_fall = vertical_phase::grounded;
    double z_jump = 0; // gained in this rise
    double boost = 0;
    double fall_gravity = 0;
    bool parachute_mode = false;
    handle<leaf_parachute> move_to_object; // the leaf that is drawing it in
    handle<teleporter> current_teleporter; // the one it arrived by, which stays shut until it has landed
    walking_bob bob;

private:
    friend class player_contacts;

    enum timer { start_sweeping = 0, allow_jump_sound = 1, blink = 3, fanfare = 4 };

    // player.cpp
    bool is_driving() const { return speed != 0 && control_speed != 0; }
    void forget_last_frame();
    void hold_still();
    void resume();
    void create_snow_track();
    void play_footfall(bool icy);
    void walk_in_step();

    // player_control.cpp
    void read_pad_sticks();
    void steer_by_stick(vec2 left, double right);
    void turn_camera_by_stick(double right);
    void coast();
    void drive();
    void kick_off_slide();
    void turn_to_face();
    void age_jump_input();

    // player_height.cpp
    void jump_and_fall();
    void start_jump();
    void rise();
    void fall();
    void land();
    void come_to_rest();
    void walk_off_edge();
    void launch(double with_boost, sound effect);

    // player_gliding.cpp
    void glide_on();
    void tilt_leaf();
    void approach_leaf();

    // player_drawing.cpp
    void move_eyelids();
    transform pose() const;
    void draw_character(const transform& where, bool own_light) const;
    void draw_shadow() const;
    /// Once a teleporter has moved this camera, the sweep of this frame looked from where it was.
    void sweep_again_from_exit();

    double animate_direction = 0; // the heading it is drawn with
    double base_speed = 0;        // what an ice slide began with
    double ice_speed_multiplier = 1;
    bool should_slide = false;

    jump_input pressing_jump = jump_input::let_go;
    bool was_pressing_jump = false; // this press has had its jump
    bool can_release_parachute = false;
    bool can_play_jump_sound = true;

    double parachute_x = 0; // the leaf's tilt, in degrees
    double parachute_y = 0;
    double blink_frame = 0;
    int blink_direction = 0; // 1 closing, -1 opening

    bool can_deactivate = false;
    bool just_arrived = false; // by a teleporter, in this frame
    std::optional<double> unpause_speed;
    std::optional<std::array<int, 2>> paused_timers; // the jump sound's and the blink's, as the pause found them
    player_sounds sounds;
};

} // namespace fobby
