/*
 * Builds the dialogs that open over a level, together with the actions behind their answers. Each
 * opening function fills in one description and hands it to open_dialog, and the answers are
 * lambdas that run later, when the player picks one. They hold the game by reference, so it has to
 * outlive the dialog. The pause menu stops the music when it opens, so its answers must start it
 * again on the way out.
 */
#include "menus/level_dialogs.h"

#include "core/room_change.h"
#include "core/strings.h"
#include "menus/level_link.h"
#include "menus/level_roads.h"
#include "menus/records_block.h"

namespace fobby {
namespace {

// Passed as the whole text where the figures themselves are drawn through draw_extras.
constexpr const char* room_for_records = "###";

int current_level(const game& game) {
    return level_index_of(game.current_room);
}

// Looks the record up by the user, mode and level that hold at the moment of the call.
level_record saved_record(game& game) {
    return read_level_record(game.save_io.open_savefile(game.party.user), game.party.mode(), current_level(game));
}

// Serves as an answer of the pause menu, and is also called directly by pause_game, which ignores
// the outcome.
outcome resume(game& game) {
    game.mixer.resume_music();
    dismiss_dialog(game);
    return outcome::stayed;
}

outcome restart(game& game) {
    restart_level(game);
    return outcome::stayed;
}

dialog_answer answer(game& game, const phrase& caption, outcome (*action)(fobby::game&)) {
    return {game.texts(caption), [&game, action] { return action(game); }};
}

/// A run that is given up counts as time played too.
dialog_answer giving_up(game& game, const phrase& caption, outcome (*leave)(fobby::game&)) {
    // The play time must be read and saved before `leave` runs, because current_run reads the hud
    // of the room that `leave` restarts or changes.
    const auto action = [&game, leave] {
        save_total_play_time(game.save_io, game.party, current_run(game).play_time);
        game.mixer.resume_music();
        return leave(game);
    };
    return {game.texts(caption), action};
}

void open_pause_menu(game& game) {
    game.mixer.pause_music();
    open_dialog(game, {.purpose = dialog_purpose::pause_menu,
                       .title = game.texts(str_paused),
                       .text = "#" + game.texts(str_current_jumps, current_run(game).jump_count),
                       .answers = {answer(game, str_resume, resume), giving_up(game, str_restart, restart),
                                   giving_up(game, str_quit_level, quit_to_level_select)},
                       .draw_extras = pause_records(game, saved_record(game))});
}

} // namespace

void open_level_start_dialog(game& game) {
    // Level indices start at 0 and titles at 1, so index 0 is announced as level 1.
    open_dialog(game, {.purpose = dialog_purpose::level_start,
                       .title = game.texts(str_level_start, current_level(game) + 1),
                       .text = room_for_records,
                       .answers = {ok_answer(game)},
                       .draw_extras = level_start_records(game, saved_record(game)),
                       .on_close = [&game] { hand_over_to_cameras(game); }});
}

void open_level_complete_dialog(game& game, const level_record& before) {
    const int level_number = current_level(game) + 1;
    std::vector answers{answer(game, str_replay, restart), answer(game, str_quit_to_menu, quit_to_level_select)};
    // The last regular level has no next one. If the count were 30, index 28 gives number 29 and
    // gets the answer, while index 29 gives 30 and does not. Inserting at the front makes it the
    // first answer.
    if (level_number < regular_level_count) answers.insert(answers.begin(), answer(game, str_next_level, next_level));
    open_dialog(game, {.purpose = dialog_purpose::level_end,
                       .title = game.texts(str_level_complete, level_number),
                       .text = room_for_records,
                       .answers = std::move(answers),
                       .draw_extras = level_end_records(game, before, current_run(game))});
}

// `acknowledged` must hold a callable: an empty std::function would throw when the answer is
// picked.
void open_game_finished_dialog(game& game, std::function<void()> acknowledged) {
    const auto action = [acknowledged = std::move(acknowledged)] {
        acknowledged();
        return outcome::stayed;
    };
    open_dialog(game, {.purpose = dialog_purpose::game_finished,
                       .title = game.texts(str_game_finish_title),
                       .text = game.texts(str_game_finish),
                       .answers = {{game.texts(str_ok), action}}});
}

void open_hidden_model_dialog(game& game, bool found_before) {
    // A model can be found along with the last orb, and play must not then start again under the banner.
    const auto stay_paused = [&game] { game.pause_state.pause |= current_run(game).is_over; };
    // Whether the run is over is read when the dialog closes, not when it opens. The |= can set
    // the pause but never clear it.
    open_dialog(game, {.purpose = dialog_purpose::hidden_model,
                       .title = game.texts(found_before ? str_not_new_model : str_new_model),
                       .text = game.texts(found_before ? str_not_new_model_collected : str_new_model_collected),
                       .answers = {ok_answer(game)},
                       .on_close = stay_paused});
}

void pause_game(game& game) {
    const bool finished =
        dialog_is_open(game, dialog_purpose::level_end) || dialog_is_open(game, dialog_purpose::game_finished);
    // Three cases: in play, the menu opens; paused by a dialog of an unfinished level, that dialog
    // is dismissed; paused in another way, nothing happens.
    if (!game.pause_state.pause) {
        open_pause_menu(game);
    } else if (game.pause_state.pause_for_dialog && !finished) {
        resume(game);
    }
}

} // namespace fobby
