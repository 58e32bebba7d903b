/*
 * Plays the whole game in one run, from the language question to a full completion figure, by
 * clicking captions and replaying recorded routes. The fixture is test and player at once, so its
 * helpers all act on one game whose state carries over from level to level. Each helper relies on
 * the screen that the one before left open: a level ends at its level-complete dialog, and the way
 * to the next level starts from there.
 */
#include "autopilot/playthrough.h"
#include "core/strings.h"
#include "menus/menu_player.h"

namespace fobby {
namespace {

/// One player with one save, who gets everywhere by the menus.
class long_play : public testing::Test, public menu_player {
protected:
    void begin_a_new_save() {
        run(10);
        click_on("English");
        run_until([&] { return game.current_room == room_id::title_screen; });
        rest();
        for (const char* caption : {"Start", "Start New Save File", "F", "O", "B", "Finish", "Start Level One"}) {
            click_on(caption);
        }
    }

    /// Plays each of the level's one-player routes, replaying in between, and stops at its level-complete dialog.
    void master(int level) {
        // Levels count from 0 here and from 1 in the route files, so level 0 loads file 1.
        const route_file file = load_routes(level + 1);
        std::vector<route> routes;
        std::ranges::copy_if(file.routes, std::back_inserter(routes),
                             [](const route& one) { return one.players() == 1; });
        // The order is ascending, so a route that must finish comes after those that need not, and
        // the dialog that the callers go on from is open at the end.
        std::ranges::stable_sort(routes, {}, &route::must_finish);
        for (const route& each : routes) {
            ASSERT_EQ(game.current_room, level_room(level));
            ASSERT_EQ(play_route(*this, each, [&](scripted_game&) { watch_for_the_ending(); }).failure, "");
            rest();
            if (&each != &routes.back()) start_again();
        }
    }

    void start_again() {
        if (find("Replay Level")) return click_on("Replay Level");
        if (find("OK")) click_on("OK");
        keys({key::p});
        click_on("Restart Level");
    }

    void watch_for_the_ending() {
        const bool showing = dialog_is_open(game, dialog_purpose::game_finished);
        // Counts the dialog's opening, not its frames: a dialog that stays open for 100 frames
        // adds one.
        if (showing && !ending_shows) ++endings;
        ending_shows = showing;
    }

    std::string tile_of(int level) const { return game.texts(str_level_name.at(level), level + 1); }

    /// From a level-complete dialog.
    void go_to_bonus_levels() {
        click_on("Quit to Menu");
        if (game.current_room == room_id::level_select_bonus) return;
        click_on("Back");
        click_on("Bonus Levels");
    }

    /// Four levels' challenges open one more bonus level. Comes back to `level`'s start dialog.
    void expect_bonus_levels_open_before(int level) {
        go_to_bonus_levels();
        for (int bonus = 0; bonus < levels_per_world; ++bonus) {
            // At level 8, 8 / 4 = 2, so bonus levels 0 and 1 must be open and the rest disabled.
            EXPECT_EQ(find(tile_of(regular_level_count + bonus))->disabled, bonus >= level / 4) << level;
        }
        for (const char* caption : {"Back", "Back", "Continue"}) click_on(caption);
    }

    int endings = 0;
    bool ending_shows = false;
};

} // namespace

TEST_F(long_play, from_a_first_start_to_one_hundred_percent) {
    ASSERT_NO_FATAL_FAILURE(begin_a_new_save());
    for (int level = 0; level < level_count; ++level) {
        if (level >= regular_level_count) {
            go_to_bonus_levels();
            click_on(tile_of(level));
        } else if (level > 0) {
            level % 4 == 0 ? expect_bonus_levels_open_before(level) : click_on("Next Level");
        }
        ASSERT_NO_FATAL_FAILURE(master(level)) << "level " << level + 1;
        // The count stays at 1 through the bonus levels, so the ending must not show again.
        EXPECT_EQ(endings, level + 1 >= regular_level_count ? 1 : 0);
    }
    for (const char* caption : {"Quit to Menu", "Back", "Back", "Back"}) click_on(caption);
    ASSERT_TRUE(find("FOB"));
    EXPECT_EQ(find("FOB")->text_2, "SP: 100%   MP: 0%");
}

} // namespace fobby
