/*
 * Gathers the record lines of a level's start, end and pause dialogs, then draws them on the
 * panel. Each of the three factory functions fills a block with finished text, and the call
 * operator later does no more than place those strings. Whether `standing` is empty decides the
 * layout: challenges sit at the right of the jumps and time rows, or stand centred when there are
 * no such rows.
 */
#include "menus/records_block.h"

#include "core/challenge_tables.h"
#include "core/strings.h"
#include "core/theme.h"
#include "menus/layout.h"
#include "worlds/level_catalogue.h"

namespace fobby {
namespace {

constexpr double column_edge = 300; // from the panel's middle
constexpr double block_width = 2 * column_edge;
constexpr double column_gap = 20;
// With a text height of 200, the rows' middles lie 40, 100 and 160 below the title's height.
constexpr std::array row_shares{0.2, 0.5, 0.8}; // of the body's height
// There is one lift for each of the two challenges; `at` would throw for a third.
constexpr std::array centred_row_lifts{20.0, 12.5};

std::string model_line(const game& game) {
    const model_id model = level_catalogue(level_index_of(game.current_room)).model;
    if (model == model_id::none) return game.texts(str_no_model);
    return game.texts(game.progress.has_model(model) ? str_model_was_collected : str_model_was_not_collected);
}

/// A challenge is beaten by the record, or by the run just finished.
std::vector<std::string> challenge_lines(const game& game, const level_record& best, const level_record& run = {}) {
    // The level index counts from 0 but the mode from 1, hence the `- 1` when the tables are
    // looked up.
    const int level = level_index_of(game.current_room);
    const int jumps = challenge_tables::jump_challenges.at(game.party.mode() - 1).at(level);
    const int time = challenge_tables::time_challenges.at(game.party.mode() - 1).at(level);
    // Either record is enough, so a challenge beaten earlier stays beaten after a poorer run. The
    // start and pause dialogs leave `run` at its default, which therefore must not win a
    // challenge.
    const bool jumps_beaten = wins_challenge(best.best_jumps, jumps) || wins_challenge(run.best_jumps, jumps);
    const bool time_beaten = wins_challenge(best.best_time, time) || wins_challenge(run.best_time, time);
    return {game.texts(jumps_beaten ? str_jump_challenge_beaten : str_jump_challenge, jumps),
            game.texts(time_beaten ? str_time_challenge_beaten : str_time_challenge, format_time(time))};
}

} // namespace

void records_block::operator()(const dialog& panel) const {
    const auto row = [&](std::size_t place) { return panel.title_height + row_shares.at(place) * panel.text_height; };
    const auto draw = [&](const std::string& line, vec2 at, halign across, double width, font face = fnt_medium) {
        draw_fitted_text(game, panel.at(at.x, at.y), line, width,
                         {.font = face, .across = across, .down = valign::middle, .tint = theme::dialog_text_color});
    };
    draw(goal, {0, panel.title_height - panel.text_height / 4}, halign::centre, block_width, fnt_small);
    for (std::size_t place = 0; place < standing.size(); ++place) {
        draw(standing[place], {-column_edge, row(place)}, halign::left, block_width);
    }
    for (std::size_t place = 0; place < challenges.size(); ++place) {
        if (standing.empty()) {
            draw(challenges[place], {0, row(place) - centred_row_lifts.at(place)}, halign::centre, block_width);
        } else {
            const double taken = game.canvas.text_size(standing[place], {}).x + column_gap;
            draw(challenges[place], {column_edge, row(place)}, halign::right, block_width - taken);
        }
    }
}

records_block level_start_records(game& game, const level_record& best) {
    const std::string jumps = best.best_jumps == no_record ? "--" : std::to_string(best.best_jumps);
    return {.game = game,
            .goal = game.texts(str_goal),
            .standing = {game.texts(str_best_jumps, jumps), game.texts(str_best_time, format_time(best.best_time)),
                         model_line(game)},
            .challenges = challenge_lines(game, best)};
}

// `before` has to be the record as it stood before this run was entered; otherwise no figure could
// be lower and none would be called new. Equalling the record does not count as new.
records_block level_end_records(game& game, const level_record& before, const run_figures& run) {
    const int jumps = run.jump_count;
    // Part seconds are dropped, so 41.9 counts as 41 in the comparison, the text and the challenge
    // alike.
    const auto seconds = static_cast<int>(run.level_time);
    return {
        .game = game,
        .standing = {game.texts(jumps < before.best_jumps ? str_level_jumps_new : str_level_jumps, jumps),
                     game.texts(seconds < before.best_time ? str_level_time_new : str_level_time, format_time(seconds)),
                     model_line(game)},
        .challenges = challenge_lines(game, before, {.best_jumps = jumps, .best_time = seconds})};
}

// Leaving `standing` empty is what makes the drawing centre the two challenges.
records_block pause_records(game& game, const level_record& best) {
    return {.game = game, .challenges = challenge_lines(game, best)};
}

} // namespace fobby
