/*
 * Shows the progress of the current save as one panel of figures for single player and, where the
 * device has multiplayer, a second one below it. The save is opened once, and each mode's
 * completion is turned into lines of text. Those lines are then split into labels and figures,
 * which are drawn as two texts over the same panel.
 */
#include "core/capabilities.h"
#include "core/progress.h"
#include "core/strings.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/menu_panel.h"
#include "menus/menu_text.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr double stats_text_width = 440;
constexpr double group_height = 200;
constexpr double group_pitch = 256;
constexpr double heading_height = 32;
constexpr double middle = 376;

// The count is filled in first and the total replaces the "%2" that is still in the line. A phrase
// passed here must contain that mark in each language, because std::string::replace throws
// std::out_of_range when find has found nothing.
std::string count_line(const game& game, const phrase& text, int count, int total) {
    constexpr std::string_view total_mark = "%2";
    std::string line = game.texts(text, count);
    return line.replace(line.find(total_mark), total_mark.size(), std::to_string(total));
}

std::array<std::string, 6> lines_of(const game& game, const completion& done) {
    return {game.texts(str_play_time, format_time(done.play_time, true)),
            count_line(game, str_levels, done.levels, level_count),
            count_line(game, str_least_jump_challenges, done.least_jump_trophies, level_count),
            count_line(game, str_time_challenges, done.time_trials, level_count),
            count_line(game, str_models_collected, done.models_collected, model_count),
            game.texts(str_completion, done.percent_text(game.texts))};
}

/// Spaces cannot line figures up in a proportional font, so each line is parted after its colon.
void add_group(game& game, const phrase& heading, const completion& done, const rectangle& page) {
    std::string labels;
    std::string figures;
    for (const std::string& line : lines_of(game, done)) {
        // The colon stays with the label: "Levels: 3" parts into "Levels:" and "3". In a line
        // without a colon, npos + 1 wraps to 0, so the whole line lands among the figures.
        const std::size_t label_size = line.find(':') + 1;
        labels += line.substr(0, label_size) + "#";
        figures += trim_spaces(line.substr(label_size)) + "#";
    }
    const vec2 heading_at{page.centre().x, page.y1};
    const vec2 lines_at = heading_at + vec2(0, heading_height);
    game.make<menu_panel>(page);
    add_text(game, {.text = game.texts(heading), .at = heading_at, .text_width = stats_text_width, .bold = true});
    // Labels and figures share one position and width and differ in alignment. Both strings get
    // one "#" for each line, which keeps every figure level with its label.
    add_text(game, {.text = labels, .at = lines_at, .text_width = stats_text_width});
    add_text(game, {.text = figures, .at = lines_at, .text_width = stats_text_width, .across = halign::right});
}

} // namespace

void build_stats(game& game) {
    game.make<menu>(game.texts(str_stats), picture::stats);
    const savefile save = game.save_io.open_savefile(game.party.user);
    const int modes = device_has_mp(game.host) ? 2 : 1;
    for (int mode = 1; mode <= modes; ++mode) {
        // The groups are spread evenly about the middle. Two modes give 376 - 128 = 248 and 376 +
        // 128 = 504, and a single one stays at 376. Dividing by 2.0 keeps the half that whole
        // numbers would drop.
        const vec2 centre{layout::centre.x, middle + (mode - (modes + 1) / 2.0) * group_pitch};
        add_group(game, mode == 1 ? str_singleplayer : str_multiplayer, complation(save, mode),
                  rectangle::around(centre, {stats_text_width, group_height}));
    }
    add_back_button(game, go_back_to(game, room_id::main_menu));
}

} // namespace fobby
