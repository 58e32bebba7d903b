/*
 * Runs a room change as a timed sequence: begin pauses play and starts the faded_out timer, that
 * timer starts a short black hold, and the end of the hold switches the room. The step method
 * darkens the screen before the hold and clears it afterwards, and the last call of fade_in ends
 * the transition.
 */
#include "core/room_change.h"

#include <algorithm>
#include <utility>

namespace fobby {
namespace {

// In 1/30 s.
constexpr double fade_time = 3.75;
constexpr double logo_fade_time = 15;

constexpr double fewest_frames = 3;

} // namespace

void change_room(game& game, room_id target) {
    game.room.first<room_fade>()->begin(target);
}

room_fade::room_fade(fobby::game& game) : game_object(game) {
    persistent = true;
}

void room_fade::begin(room_id target) {
    game.pause_state.pause = true;
    game.pause_state.pause_for_transition = true;
    const double time = game.current_room == room_id::company_logo ? logo_fade_time : fade_time;
    // At a lag of 2 the ordinary 3.75 steps make 1.875 frames, which is raised to 3; at 0.5 they
    // make 7.5.
    trans_time = std::max(time / game.frame_state.lag, fewest_frames);
    next_room = target;
    set_timer(faded_out, trans_time);
}

/// A second request during the black hold does not hold up the switch: the fade that it restarted ends in another
/// hold, after which there is nothing left to switch to.
void room_fade::timer_fired(int timer) {
    transition_alpha = 1;
    if (timer == faded_out) set_timer(held, fewest_frames);
    if (timer == held && next_room) game.switch_room(*std::exchange(next_room, std::nullopt));
}

void room_fade::step() {
    if (!game.pause_state.pause_for_transition || timer_left(held) >= 0) return;
    if (timer_left(faded_out) >= 0) {
        transition_alpha = std::min(1.0, transition_alpha + 1 / trans_time);
    } else {
        fade_in();
    }
}

void room_fade::room_end() {
    // This has to run while the logo is still the current room. The next room then fades in at the
    // ordinary pace: at a lag of 1, 3.75 frames instead of 15.
    if (game.current_room == room_id::company_logo) trans_time = fade_time / game.frame_state.lag;
}

void room_fade::draw_over_screen() const {
    if (!game.pause_state.pause_for_transition) return;
    game.canvas.draw_rectangle(game.display_metrics.screen().grown(5), {black, transition_alpha});
}

void room_fade::fade_in() {
    transition_alpha -= 1 / trans_time;
    if (transition_alpha > 0) return;
    transition_alpha = 0;
    game.pause_state.pause_for_transition = false;
    // A dialog that is still open keeps the game paused.
    game.pause_state.pause = game.pause_state.pause_for_dialog;
}

} // namespace fobby
