#include "gameplay/mechanisms/pushable_block.h"

#include "gameplay/player.h"
#include "gameplay/projection.h"
#include "gameplay/solids/platform.h"
#include "gameplay/tutorial.h"

namespace fobby {
namespace {

constexpr double push_speed = 3;   // per 1/30 s
constexpr double widest_push = 60; // degrees off the way it goes
constexpr double sound_fade_ms = 20;

struct push_way {
    double direction;
    int axis;
};

constexpr std::array<push_way, 4> push_ways{{{0, 0}, {270, 1}, {180, 0}, {90, 1}}};

double slowed(double speed) {
    // Ten frames' friction leaves a rounding error of the push, which is no motion.
    constexpr double rounding = 1e-9;
    return std::abs(speed) > pushable_block::slide_friction + rounding
               ? speed - std::copysign(pushable_block::slide_friction, speed)
               : 0;
}

} // namespace

pushable_block::pushable_block(fobby::game& game, const placement& place)
    : block(game, place, foot, tile, swept::always) {}

void pushable_block::carry(player& rider) {
    riders.emplace_back(rider);
}

void pushable_block::step() {
    if (is_moving()) {
        if (my_sound_fading || !my_sound.is_playing()) {
            my_sound = game.mixer.play_effect(sound::snd_stone, true);
            // A dialog that opened earlier in this frame paused the loops that were playing then.
            if (game.frame_state.dialog_exists) game.mixer.pause(sound::snd_stone);
        }
        my_sound_fading = false;
    } else if (my_sound.gain() == 0) {
        my_sound = {};
    } else if (!my_sound_fading) {
        my_sound.set_gain(0, sound_fade_ms);
        my_sound_fading = true;
    }
}

void pushable_block::after_step() {
    if (game.pause_state.pause) return;
    const vec2 start = position();
    slide = {slowed(slide.x), slowed(slide.y)};
    move_by(slide * game.frame_state.lag);
    for (const player& someone : game.room.all<player>()) be_pushed_by(someone);
    if (position() != previous) stop_at_platforms();
    // A player in the way holds the block back, but not whoever rides on it.
    const vec2 carried = position() - start;
    if (position() != previous) stop_at_players();
    carry_riders(carried);
    if (is_moving()) hint_followed(game, hint::push_block);
}

void pushable_block::be_pushed_by(const player& pusher) {
    if (pusher.control_speed == 0 || pusher.z > pusher.fall_to || !is_level_with(pusher.z, pusher.z2)) return;
    for (const push_way& way : push_ways) {
        const vec2 push = along(way.direction, push_speed);
        const vec2 shove = push * game.frame_state.lag;
        const bool faces_it = std::abs(angle_difference(pusher.direction, way.direction)) < widest_push;
        if (!faces_it || !overlaps(pusher, -shove)) continue;
        move_by(shove);
        slide[way.axis] = push[way.axis];
    }
}

void pushable_block::stop_at_platforms() {
    for (const platform& solid : game.room.all<platform>()) {
        if (is_level_with(solid.z, solid.z2)) back_out_of(solid);
    }
}

void pushable_block::stop_at_players() {
    for (const player& someone : game.room.all<player>()) {
        if (is_level_with(someone.z, someone.z2)) back_out_of(someone);
    }
}

void pushable_block::back_out_of(const body& obstacle) {
    if (!overlaps(obstacle)) return;
    x = previous.x;
    slide.x = 0;
    if (!overlaps(obstacle)) return;
    y = previous.y;
    slide.y = 0;
}

/// A rider hangs over the block's sides, so it goes along one axis at a time, and not into what stands beside the
/// block's way.
void pushable_block::carry_riders(vec2 offset) {
    for (const handle<player>& rider : riders) {
        for (const int axis : {0, 1}) {
            const vec2 part = along_axis(offset, axis);
            if (part != vec2() && rider->can_be_carried(part)) rider->move_by(part);
        }
        rider->camera().update_camera();
    }
}

void pushable_block::draw(const viewport& view) const {
    if (seen_in(view)) game.render_state.mesh_draw(mesh_id::mod_pushable_block, filled_by(tile));
}

} // namespace fobby
