/*
 * Carries a player through one frame. `before_step` wipes what the last frame found, the contacts
 * fill those fields again, and `after_step` turns them into speed, height, sound and view. While
 * play is paused nothing is wiped; the last move and two timers are put back in each step until
 * play resumes. Footfalls and snow tracks hang on the events of the walking bob.
 */
#include "gameplay/player.h"

#include "core/draw_depth.h"
#include "gameplay/player_feel.h"
#include "gameplay/projection.h"
#include "gameplay/visibility.h"
#include "worlds/rain_puddle.h"
#include "worlds/snow_track.h"

#include <algorithm>
#include <utility>

namespace fobby {
namespace {

constexpr footprint_shape player_shape = footprint_shape::centred(12, 12);
constexpr double maze_wall_height = 48;
constexpr double least_skating_speed = 0.2;
constexpr double fanfare_delay = 15;

double frames_to_next_blink(random_source& random) {
    return random.between(60, 180);
}

} // namespace

player::player(fobby::game& game, const placement& place)
    : game_body(game, place, player_shape), sounds(game.mixer, game.preferences) {
    depth = draw_depth::players;
    my_projection = game.make<projection>(*this);
    set_timer(start_sweeping, 1);
    set_timer(blink, frames_to_next_blink(game.random));
}

projection& player::camera() const {
    return *my_projection;
}

void player::room_start() {
    // A level sets `z` and `direction` only after construction, so the head and the drawn heading
    // are taken from them here.
    z2 = z + body_height;
    animate_direction = direction;
}

void player::before_step() {
    if (game.pause_state.pause) return;
    forget_last_frame();
    // Decided afresh in each unpaused frame, so ice overhead or a top-down area has to turn it on
    // again in the contacts.
    camera().top_down = is_maze_room(game.current_room) && z < maze_wall_height;
    move_eyelids();
}

void player::timer_fired(int timer) {
    switch (timer) {
    // Only player 1 runs the regular sweep. `number` is read here because the constructor runs
    // before a level has set it.
    case start_sweeping: can_deactivate = number == 1; break;
    case allow_jump_sound: can_play_jump_sound = true; break;
    case fanfare: game.mixer.play(sound::snd_level_finish); break;
    case blink:
        if (blink_direction == 0 && !jumping) blink_direction = 1;
        // Set again even when a jump has put the blink off. At a lag of 2, a wait of 60 to 180
        // becomes 30 to 90.
        set_timer(blink, frames_to_next_blink(game.random) / game.frame_state.lag);
        break;
    }
}

void player::after_step() {
    if (can_deactivate && game.frame_state.is_odd_step) deactivate_far_away_objects(game);
    if (game.pause_state.pause) return hold_still();
    resume();

    // The sticks come first because `drive` needs their `control_speed`. `coast` goes before
    // `drive`, so that a push overrules the coasting speed.
    read_pad_sticks();
    coast();
    drive();
    walk_in_step();
    jump_and_fall();
    bob.settle(is_driving(), game.frame_state.lag);
    // The head has to follow the new height, since the contacts compare solids with both `z` and
    // `z2`.
    z2 = z + body_height;

    // The volume is the share of full speed: a slide at half of it gives 0.5, and any push on the
    // controls gives 0.
    const bool skating = on_ice && control_speed == 0;
    sounds.skate(skating ? std::abs(speed) / (feel::full_speed * game.frame_state.lag) : 0);
    turn_to_face();
    if (update_cam) camera().update_camera();
    if (std::exchange(just_arrived, false)) sweep_again_from_exit();
    age_jump_input();
    sounds.glide(parachute_mode, game.frame_state.lag);
    tilt_leaf();
    approach_leaf();
}

void player::sweep_again_from_exit() {
    // Left to the next sweep, the view at the exit would stand empty for a frame or two.
    const auto sweeps = [](const player& each) { return each.can_deactivate; };
    // Asks all players, because the one who has just arrived need not be the one who sweeps.
    if (std::ranges::any_of(game.room.all<player>(), sweeps)) deactivate_far_away_objects(game);
}

void player::celebrate() {
    if (game.preferences.effects_vol > 0) set_timer(fanfare, fanfare_delay);
}

void player::forget_last_frame() {
    control_speed = forward = sideways = 0;
    // Without any contact the floor is at height 0 and nothing is overhead. Contacts then raise
    // the one and lower the other.
    fall_to = 0;
    hit_above = no_ceiling;
    on_ice = on_pushable = above_flower = false;
    carry = {};
    update_cam = true;
    if (!parachute_mode) can_release_parachute = false;
    // A press stays spent until the input is let go, so holding it down does not jump again and
    // again.
    if (pressing_jump == jump_input::let_go) was_pressing_jump = false;
}

/// The room moves bodies and counts timers down whether or not play is paused, so both are undone.
void player::hold_still() {
    constexpr std::array held{allow_jump_sound, blink};
    // Recorded in the first paused frame alone, as later ones would find the counts already run
    // down. A timer with 1 or less left is not wound back.
    if (!paused_timers) paused_timers = {timer_left(held[0]), timer_left(held[1])};
    for (std::size_t each = 0; each < held.size(); ++each) {
        if (const int left = (*paused_timers)[each]; left > 1) set_timer(held[each], left);
    }
    if (!unpause_speed) unpause_speed = speed;
    move_to(previous);
}

void player::resume() {
    // Forgetting the counts lets the next pause record its own.
    paused_timers.reset();
    if (unpause_speed) speed = *std::exchange(unpause_speed, std::nullopt);
}

void player::walk_in_step() {
    if (speed != 0) bob.hopping = true;
    if (jump_or_fall != vertical_phase::grounded) return;
    const walking_bob::event happened = bob.walk(is_driving(), game.frame_state.lag);
    if (happened == walking_bob::event::foot_down) play_footfall(on_ice && speed >= least_skating_speed);
    if (happened != walking_bob::event::none) create_snow_track();
}

void player::play_footfall(bool icy) {
    if (icy) return sounds.step(sound::snd_ice_hop);
    const auto is_underfoot = [&](const rain_puddle& puddle) { return overlaps(puddle); };
    const bool wet = std::ranges::any_of(game.room.all<rain_puddle>(), is_underfoot);
    sounds.step(wet ? sound::snd_rain_puddle : sound::snd_land);
}

void player::create_snow_track() {
    // On a support at 32, feet at 32 leave a track there, but feet at 40 do not. At height 0 or
    // below, these tests are passed over.
    const bool on_still_snow = !on_ice && !on_pushable && carry == vec2() && fall_to >= z;
    if (game.level_look.level_snow && (z <= 0 || on_still_snow)) game.make<snow_track>(placement{x, y}).z = fall_to;
}

} // namespace fobby
