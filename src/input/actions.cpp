/*
 * Applies one action of one device to the room: to the players whose number fits that device, and
 * to the turntables. Nothing happens while the game is paused, and the pause action itself ends in
 * pausing without reaching a player. Every other action goes through act_on, which steers, jumps
 * or moves the camera.
 */
#include "input/actions.h"

#include "gameplay/player.h"
#include "gameplay/projection.h"
#include "input/triggers.h"
#include "input/turntable.h"
#include "menus/level_dialogs.h"

namespace fobby {
namespace {

constexpr double camera_turn = 5; // degrees per 1/30 s

/// 1 for the actions that go to the right, -1 for those that go to the left, and 0 for the rest.
int side_of(action wanted) {
    if (wanted == action::left || wanted == action::camera_left) return -1;
    return wanted == action::right || wanted == action::camera_right ? 1 : 0;
}

void steer(player& who, double player::*axis, double amount) {
    who.*axis = amount;
    who.control_speed = 1;
    who.camera().follow();
}

void act_on(player& who, action wanted, double turn) {
    switch (wanted) {
    case action::left:
    case action::right: return steer(who, &player::sideways, side_of(wanted));
    case action::forward: return steer(who, &player::forward, 1);
    case action::back: return steer(who, &player::forward, -1);
    case action::jump: return who.press_jump();
    case action::camera_left:
    case action::camera_right:
        // Under a parachute the camera actions steer sideways just as left and right do, and the
        // camera's own turn is left out.
        if (who.parachute_mode) return steer(who, &player::sideways, side_of(wanted));
        return who.camera().turn(turn, who.index());
    case action::camera_snap: return who.camera().snap();
    case action::pause: return;
    }
}

} // namespace

void input_perform_action(game& game, action wanted, device_code device) {
    if (game.pause_state.pause) return;
    if (wanted == action::pause) return pause_game(game);

    // The sign is turned round: camera_left has side -1, so at a lag of 1 it gives +5 degrees, and
    // camera_right gives -5. For forward, back and jump the turn is 0, so the turntables below
    // stay as they are.
    const double turn = -side_of(wanted) * camera_turn * game.frame_state.lag;
    for (player& each : game.room.all<player>()) {
        if (is_correct_device(game.party, each.number, device)) act_on(each, wanted, turn);
    }
    for (turntable& each : game.room.all<turntable>()) each.camera_direction += turn * game.preferences.cam_turn(0);
}

} // namespace fobby
