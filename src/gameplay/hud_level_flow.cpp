/*
 * Takes an attempt from its start dialog to its records: room_start() opens the dialog,
 * begin_play() sets the cameras, and count_orb() stops play at the last orb and starts the
 * banner's timer. When that fires, end_level() writes the records and opens the closing dialogs.
 */
#include "gameplay/hud.h"
#include "gameplay/player.h"
#include "gameplay/projection.h"
#include "gameplay/visibility.h"
#include "input/menu_navigation.h"
#include "menus/level_dialogs.h"

namespace fobby {
namespace {

constexpr double banner_time = 75; // in 1/30 s

} // namespace

void hud::room_start() {
    hold_over_into_level(game);
    game.save_io.savefile_write_number(game.party.user, "Main", "RecentLevel", static_cast<int>(game.current_room));
    open_level_start_dialog(game);
}

void begin_play(game& game) {
    game.display_metrics.split_screen = game.party.two_player;
    for (projection& camera : game.room.all<projection>()) camera.take_over();
    deactivate_far_away_objects(game);
}

void hud::count_orb(player& collector) {
    if (++orbs_collected != orbs_level) return;
    // An orb flies on under a dialog, whose closing would then set play going again.
    if (game.room.exists<dialog>()) {
        game.mixer.resume_music();
        dismiss_dialog(game);
    }
    game.pause_state.pause = timer_stop = true;
    collector.celebrate();
    // The timer counts frames, so the time is divided by the lag: 75 at a lag of 0.5 makes 150
    // frames, still 2.5 seconds.
    set_timer(level_end, banner_time / game.frame_state.lag);
}

void hud::end_level() {
    save_total_play_time(game.save_io, game.party, level_time_2);
    for (player& each : game.room.all<player>()) each.ground();
    game.display_metrics.split_screen = false;

    bool finishes_game = false;
    for (const int slot : game.party.saves()) {
        const level_record before = write_records(slot);
        // The dialog speaks of the current save, as the level's start dialog and pause menu do.
        if (slot == game.party.user) local_best = before;
        // The record from before this attempt decides, so a save that had already finished the
        // last level does not bring the ending again. One save that had not is enough.
        if (level == regular_level_count && !before.finished) finishes_game = true;
    }
    if (!finishes_game) return show_level_complete();

    dismiss_dialog(game);
    // The callback only sets a one-frame timer, so the level-complete dialog opens later, from
    // timer_fired(), and not inside the callback.
    open_game_finished_dialog(game, [this] { set_timer(after_game_finish, 1); });
    show_off_level();
}

level_record hud::write_records(int slot) {
    savefile save = game.save_io.open_savefile(slot);
    const level_record before = read_level_record(save, game.party.mode(), level - 1);
    // The time loses its fraction: 83.9 seconds is recorded as 83.
    record_finish(save, game.party.mode(), level - 1, jump_count, static_cast<int>(level_time));
    game.save_io.close_savefile(save);
    return before;
}

void hud::show_level_complete() {
    dismiss_dialog(game);
    open_level_complete_dialog(game, local_best);
    show_off_level();
}

void hud::show_off_level() {
    for (projection& camera : game.room.all<projection>()) camera.update_camera();
    deactivate_far_away_objects(game);
}

} // namespace fobby
