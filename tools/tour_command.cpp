/*
 * Makes a three by three contact sheet of one level: two still views, then views from the play
 * camera. Both steps append to the same list of cells, and a cell's position there decides its
 * place on the sheet, so the still views must be taken first. If the level has a route for the
 * time goal that is long enough, the chase views are spread over its play; otherwise the camera is
 * turned round at the start. contact_sheet finally copies the cells into one picture.
 */
#include "autopilot/playthrough.h"
#include "commands.h"
#include "gameplay/hud.h"
#include "gameplay/player.h"
#include "gameplay/projection.h"
#include "menus/dialog.h"
#include "views/studio.h"

namespace fobby {
namespace {

constexpr vec2 cell_size{640, 360};
constexpr int cells_across = 3;
// Seven: the nine cells less the two still views.
constexpr int chase_views = cells_across * cells_across - 2;
// Serves too as the least length of play, in frames, for which a route is followed.
constexpr int camera_settling_frames = 30;

/// Says in a corner what a view shows.
class caption final : public game_object {
public:
    using game_object::game_object;

    void draw_over_screen() const override {
        const rectangle screen = game.display_metrics.screen();
        if (frames_a_square) dim_sides(screen);
        // Keeps the text in proportion to the picture: 1 on a screen 360 high, 2 on one 720 high.
        const double scale = screen.height() / cell_size.y;
        const text_style style{.font = fnt_small, .down = valign::bottom, .scale = scale};
        game.canvas.draw_outlined_text({margin * scale, screen.y2 - margin * scale}, text, style, scale);
    }

    std::string text;
    bool frames_a_square = false;

private:
    static constexpr double margin = 6;
    static constexpr double dimming = 0.7;

    void dim_sides(const rectangle& screen) const {
        // What stays bright is a square in the middle. On 640 x 360 each side is 140 wide, which
        // leaves 360.
        const double side = (screen.width() - screen.height()) / 2;
        game.canvas.draw_rectangle({0, 0, side, screen.y2}, {black, dimming});
        game.canvas.draw_rectangle({screen.x2 - side, 0, screen.x2, screen.y2}, {black, dimming});
    }
};

std::string whereabouts(const game& game) {
    std::string text;
    for (const player& each : game.room.all<player>()) {
        text += fill_text("%%, %%, %%    ", {std::round(each.x), std::round(each.y), std::round(each.z)});
    }
    return text;
}

// Used both to count a route's frames and to choose when to take its pictures, so the two agree.
// The room must have a hud, as the result of first is dereferenced unchecked.
bool is_in_play(const game& game) {
    return !game.pause_state.pause && !game.room.first<hud>()->timer_stop;
}

class tour {
public:
    tour(offscreen_display& display, int level, int players) : display(display), level(level), players(players) {}

    /// False if the level cannot be entered.
    bool take_still_views() {
        studio set(display, cell_size);
        if (!set.open_level(level)) return false;
        caption& label = set.game.make<caption>();
        set.hide_overlays();
        label.text = "establishing view";
        cells.push_back(set.shot());
        label.text = "postcard";
        label.frames_a_square = true;
        cells.push_back(set.free_shot(set.postcard(), cell_size));
        return true;
    }

    bool take_chase_views() {
        studio set(display, cell_size);
        if (!set.open_level(level, players)) return false;
        const route_file file = load_routes_or_complain(level);
        // Null if the file has no such route. `file` must outlive the pointer, which may lead into
        // it.
        const route* plan = file.find(route_goal::time, players);
        // The route is played twice: here only to learn its length, then in follow to take the
        // pictures.
        const int frames = plan ? frames_of_play(*plan) : 0;
        if (frames > camera_settling_frames) {
            follow(set, *plan, frames);
        } else {
            look_round(set);
        }
        return true;
    }

    snapshot contact_sheet() const {
        const glm::ivec2 cell(cell_size);
        snapshot sheet{cell * cells_across};
        sheet.pixels.resize(static_cast<std::size_t>(sheet.size.x) * sheet.size.y);
        for (int place = 0; place < std::ssize(cells); ++place) {
            // Pixel rows are counted from the bottom, so the first cells go to the highest row.
            // Place 0 lands in column 0, row 2; place 5 in column 2, row 1; place 8 in column 2,
            // row 0.
            const glm::ivec2 corner = cell * glm::ivec2(place % cells_across, cells_across - 1 - place / cells_across);
            for (std::ptrdiff_t row = 0; row < cell.y; ++row) {
                // Copies one row of pixels. Each cell must hold at least 640 x 360 pixels, or this
                // reads past its end.
                std::copy_n(cells[place].pixels.begin() + row * cell.x, cell.x,
                            sheet.pixels.begin() + (corner.y + row) * sheet.size.x + corner.x);
            }
        }
        return sheet;
    }

private:
    int frames_of_play(const route& plan) const {
        int frames = 0;
        const auto count = [&](scripted_game& play) { frames += is_in_play(play.game) ? 1 : 0; };
        const playthrough outcome = play_level(level, plan, {}, count);
        // A failed route is reported, but the frames counted up to then are still used.
        if (!outcome.failure.empty()) complain(outcome.failure);
        return frames;
    }

    void follow(studio& set, const route& plan, int frames) {
        caption& label = set.game.make<caption>();
        int frame = 0;
        int taken = 0;
        play_route(set, plan, [&](scripted_game& /*play*/) {
            // Frames out of play are not counted, as the first test skips the increment. With 600
            // frames the pictures fall on frames 1, 100, 200 and so on to 600; after the seventh
            // the threshold is 700, which is not reached. The last picture needs this play to be
            // as long as the counted one.
            if (!is_in_play(set.game) || ++frame < frames * taken / (chase_views - 1)) return;
            ++taken;
            label.text = whereabouts(set.game);
            cells.push_back(set.shot());
        });
    }

    void look_round(studio& set) {
        caption& label = set.game.make<caption>();
        dismiss_dialog(set.game);
        for (int taken = 0; taken < chase_views; ++taken) {
            set.run(camera_settling_frames);
            // Whole-number division, so the captions read 0, 51, 102, 154 and so on, while the
            // camera turns by the exact fraction.
            label.text = fill_text("the start, turned by %%", {360 * taken / chase_views});
            cells.push_back(set.shot());
            // Turned after the shot, so the first view is the unturned one, and the next round's
            // frames let the camera settle.
            for (projection& camera : set.game.room.all<projection>()) camera.turn(360.0 / chase_views, camera.index());
        }
    }

    offscreen_display& display;
    int level;
    int players;
    std::vector<snapshot> cells;
};

} // namespace

int tour_command(arguments& given) {
    const int players = given.whole_option("--players", 1, 1, 2);
    const int level = given.whole("the level", 1, level_count);
    const std::string file = given.word("the picture's file");
    if (!given.finish()) return complain(given.fault(), bad_usage);

    return with_display(cell_size, [&](offscreen_display& display) {
        tour views(display, level, players);
        // A failed step stops the chain, so no incomplete sheet is saved.
        return views.take_still_views() && views.take_chase_views() ? save(views.contact_sheet(), file) : 1;
    });
}

} // namespace fobby
