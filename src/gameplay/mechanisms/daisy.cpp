/*
 * Makes a flower tremble and then tip under a player: tremble() runs the countdown, and tip_over
 * goes from upright to tipping to rising and back. my_player is set by whoever stands on it and is
 * kept after they leave, since the lean is aimed by their position.
 */
#include "gameplay/mechanisms/daisy.h"

#include "gameplay/player.h"

namespace fobby {
namespace {

constexpr double widest_shake = 3; // degrees
constexpr double tilt_speed = 8;   // degrees per 1/30 s

// In 1/30 s.
constexpr double time_to_tip = 30;
constexpr double time_tilting = 8;

} // namespace

daisy::daisy(fobby::game& game, const placement& place) : flower(game, place, swept::when_cameras_move) {}

void daisy::step() {
    if (game.pause_state.pause) return;
    tremble(notice_players());
    if (!my_player) return;
    if (tip_over == tilt::tipping) {
        tip();
    } else if (tip_over == tilt::rising) {
        rise();
    }
}

bool daisy::notice_players() {
    bool stood_on = false;
    for (player& someone : game.room.all<player>()) {
        if (someone.z != top() || !overlaps(someone)) continue;
        my_player = someone;
        stood_on = true;
    }
    return stood_on;
}

void daisy::tremble(bool stood_on) {
    const double lag = game.frame_state.lag;
    const auto jitter = [this] { return game.random.between(-widest_shake, widest_shake); };
    shaking = stood_on || shake_alarm;
    shake = shaking ? vec2{jitter(), jitter()} : vec2();
    if (stood_on && !shake_alarm && tip_over == tilt::upright) shake_alarm = lag;

    // At a lag of 1 the alarm starts at 1 and gains another 1 in that same step, so tipping begins
    // on the 30th step. Stepping off does not stop the countdown.
    if (shake_alarm >= time_to_tip) {
        shake_alarm.reset();
        tip_over = tilt::tipping;
        game.mixer.play_effect(sound::snd_daisy);
    } else if (shake_alarm) {
        *shake_alarm += lag;
    }
}

void daisy::tip() {
    tipping += tilt_step();
    if (tilt_is_over()) tip_over = tilt::rising;
}

void daisy::rise() {
    tipping -= tilt_step();
    if (!tilt_is_over()) return;
    tip_over = tilt::upright;
    // The player may move between tipping and rising, so the steps back need not cancel the steps
    // out. Clearing the rest puts the flower upright again.
    tipping = {};
}

/// About the level axis at right angles to the way to its player.
vec2 daisy::tilt_step() const {
    return along(point_direction(position(), my_player->position()) + 90, tilt_speed * game.frame_state.lag);
}

bool daisy::tilt_is_over() {
    // The call that returns true also resets the alarm for the next phase, so call this once a
    // step. At a lag of 1 that is the ninth call, after 9 x 8 = 72 degrees.
    const bool over = tilt_alarm >= time_tilting;
    tilt_alarm = over ? 0 : tilt_alarm + game.frame_state.lag;
    return over;
}

void daisy::draw(const viewport& view) const {
    const vec2 lean = shake + tipping;
    const transform pose = transform().turn_z(direction).scale(x_scale, y_scale, 1).turn_x(lean.x).turn_y(lean.y);
    const bool shows_underside = shaking || tip_over != tilt::upright;
    draw_flower(view, {mesh_id::mod_daisy, mesh_id::mod_daisy_transparent}, pose, {.two_sided = shows_underside});
}

} // namespace fobby
