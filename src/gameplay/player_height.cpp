#include "gameplay/hud.h"
#include "gameplay/mechanisms/bouncy_flower.h"
#include "gameplay/mechanisms/teleporter.h"
#include "gameplay/player.h"
#include "gameplay/player_feel.h"
#include "gameplay/projection.h"

namespace fobby {
namespace {

constexpr double jump_sound_gap = 6; // frames
constexpr double lift_off = 0.1;     // clear of the support, or the launch would count as a landing

} // namespace

void player::bounce_off_flower() {
    launch(feel::flower_boost, sound::snd_bouncy_flower);
    my_flower->bounce();
}

void player::crumble_hop() {
    launch(feel::crumble_boost, sound::snd_crumble_rock);
}

void player::arrive_at(teleporter& exit) {
    // As if it had begun the frame there: a pause or a wall puts a player back to where the frame began.
    move_to(exit.position());
    previous = position();
    z = exit.z - body_height / 2;
    z2 = z + body_height;
    z_jump = 0;
    jump_or_fall = vertical_phase::rising;
    current_teleporter = exit;
    just_arrived = true;
    fall_to = 0;
    hit_above = no_ceiling;
    above_flower = false;
    game.mixer.play_effect(sound::snd_teleport);
    // What stood between the camera and the entrance says nothing of the exit. And a paused player's camera is left
    // alone by the rest of the frame, so it goes along now.
    my_projection->look_afresh();
    if (game.pause_state.pause) my_projection->update_camera();
}

void player::ground() {
    come_to_rest();
    z2 = z + body_height;
    bob = {};
}

void player::launch(double with_boost, sound effect) {
    parachute_mode = false;
    jumping = true;
    jump_or_fall = vertical_phase::rising;
    z = std::max(z, fall_to + lift_off);
    z_jump = 0;
    boost = with_boost;
    game.mixer.play_effect(effect);
}

void player::jump_and_fall() {
    if (jumping) {
        bob.take_off();
        if (jump_or_fall == vertical_phase::grounded) start_jump();
        if (jump_or_fall == vertical_phase::rising) {
            rise();
        } else if (!move_to_object) {
            fall();
        }
        if (z <= fall_to) land();
    }
    if (!jumping && z > fall_to) walk_off_edge();
}

void player::start_jump() {
    jump_or_fall = vertical_phase::rising;
    ++game.room.first<hud>()->jump_count;
    if (!can_play_jump_sound) return;
    can_play_jump_sound = false;
    set_timer(allow_jump_sound, jump_sound_gap);
    create_snow_track();
    game.mixer.play_effect(game.random.either(sound::snd_jump, sound::snd_jump_2));
}

void player::rise() {
    const double reach = feel::jump_reach + boost * feel::reach_per_boost;
    const double step = (reach - z_jump) / feel::jump_ease * game.frame_state.lag;
    const bool hits_ceiling = z2 >= hit_above - step;
    if (hits_ceiling || z_jump >= reach - feel::jump_shortfall) {
        if (hits_ceiling) game.mixer.play_effect(sound::snd_ceiling_hit);
        jump_or_fall = vertical_phase::falling;
        fall_gravity = 0;
        return;
    }
    z += step;
    z_jump += step;
    bob.stretch(game.frame_state.lag);
}

void player::fall() {
    const double lag = game.frame_state.lag;
    fall_gravity = std::min(fall_gravity + feel::gravity * lag, feel::terminal_fall);
    const double step = fall_gravity * lag * (parachute_mode ? feel::glide_fall_share : 1);
    z -= step;
    z_jump -= step;
    boost = 0;
    bob.relax(lag);
}

void player::land() {
    if (jump_or_fall == vertical_phase::falling) {
        create_snow_track();
        play_footfall(on_ice);
        if (on_ice) should_slide = true;
    }
    come_to_rest();
    fall_gravity = boost = 0;
    parachute_mode = false;
    current_teleporter.reset();
    bob.land();
    if (above_flower) bounce_off_flower();
}

void player::come_to_rest() {
    z = fall_to;
    z_jump = 0;
    jumping = false;
    jump_or_fall = vertical_phase::grounded;
}

void player::walk_off_edge() {
    jumping = true;
    jump_or_fall = vertical_phase::falling;
    bob.take_off();
}

} // namespace fobby
