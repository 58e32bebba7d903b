/*
 * Runs the built program as a child process and judges it from outside: by the pixels of a virtual
 * desktop, its exit status, its output, its processor time and the files it leaves. To know the
 * screens, a scripted game first plays the same steps through the real renderer and keeps a
 * picture of each. The real window then gets keys and clicks by xdotool until the desktop matches
 * the wanted picture. A scratch home keeps settings, saves and cache apart from those of whoever
 * runs the tests, and lets a second start find what the first one stored.
 */
#include "core/progress.h"
#include "host/sdl/folder_store.h"
#include "host/sdl/key_names.h"
#include "host/sdl/offscreen_display.h"
#include "menus/menu_player.h"
#include "scripted_game.h"
#include "window/virtual_desktop.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <thread>

namespace fobby {
namespace {

using pixels = std::vector<colour>;

enum class sight {
    nothing,
    language_question,
    logo,
    title,
    save_select,
    name_entry,
    main_menu,
    level_start,
    level,
    level_select
};

struct stage {
    std::vector<const char*> keys;
    sight reached;
};

// Starts at the title. The rehearsal and the real window both go by this table, so a changed menu
// needs a change only here. Each name must be known to key_named as well as to X.
const std::vector<stage> way_through_level_one{
    {{"Return"}, sight::save_select},
    {{"Return"}, sight::name_entry},
    {{"A", "L", "Up", "Right", "Return"}, sight::main_menu},
    {{"Return"}, sight::level_start},
    {{"Return"}, sight::level},
    {{"P", "Left", "Return"}, sight::level_select},
};

/// To X, a capital letter means Shift as well.
std::string x_key_name(std::string name) {
    // Only single letters change: "A" becomes "a", while "Return" must keep its capital.
    if (name.size() == 1) name[0] = static_cast<char>(std::tolower(name[0]));
    return name;
}

// Goes row by row from y = 0. Pictures are compared index by index, so this order has to match
// that of the desktop's pixels.
pixels pixels_of(const snapshot& frame) {
    pixels rows;
    for (int y = 0; y < frame.size.y; ++y)
        for (int x = 0; x < frame.size.x; ++x) rows.push_back(frame.at(x, y));
    return rows;
}

/// The screens of a first start as the scripted host plays them, to know them by when the real window shows them.
std::map<sight, pixels> rehearse_first_start() {
    constexpr vec2 size{virtual_desktop::width, virtual_desktop::height};
    const opened<offscreen_display> display = offscreen_display::open(size, FOBBY_ASSETS_DIR, false);
    // An empty map tells SetUp that there was no display to rehearse on, and the test fails there.
    if (!display) return {};
    // The picture has the size of the virtual desktop, so that each pixel has its counterpart
    // there.
    scripted_game play({.real_renderer = &display->renderer()},
                       [&](scripted_host& host) { host.screen.pixels = size; });
    const auto picture_after = [&](int frames) {
        play.run(frames);
        play.draw();
        return pixels_of(display->last_frame());
    };

    std::map<sight, pixels> sights;
    sights[sight::language_question] = picture_after(60);
    play.tap(key::enter);
    sights[sight::logo] = picture_after(120);
    // No key is tapped between these two: the logo gives way to the title by itself.
    sights[sight::title] = picture_after(240);
    for (const auto& [keys, reached] : way_through_level_one) {
        for (const char* name : keys) {
            play.tap(key_named(name).value());
            // Some frames pass between two keys, so that each is handled on its own.
            play.run(15);
        }
        sights[reached] = picture_after(60);
    }
    // A blank picture of the same size. With it in the map, a window that shows nothing yet is
    // told apart from the real screens.
    sights[sight::nothing].resize(sights[sight::title].size());
    return sights;
}

/// The pixels of the window that show a button of the language question, from its first to its last each way.
std::array<glm::ivec2, 2> pixels_of_button(std::string_view caption) {
    // A scripted game of the same window size lays the button out in the same place, so the real
    // program need not be asked.
    menu_player play({}, [](scripted_host& host) {
        host.screen.pixels = {virtual_desktop::width, virtual_desktop::height};
    });
    play.run(60);
    const display_metrics& display = play.game.display_metrics;
    const rectangle drawn = display.on_pixels(play.find(caption)->on_screen());
    const auto pixel_edge = [&](vec2 point) { return glm::ivec2(glm::round(display.to_window(point))); };
    // The far corner lies one past the last pixel: a button drawn from 10 to 50 covers the pixels
    // 10 to 49, hence the - 1.
    return {pixel_edge(drawn.corner()), pixel_edge(drawn.corner() + drawn.size()) - 1};
}

int pixels_that_differ(const pixels& one, const pixels& other) {
    const auto differ = [](colour a, colour b) {
        // The three channels are added up. A pixel that is off by 8 in each comes to 24 and still
        // counts as the same, while 25 counts as different, so small differences in drawing do not
        // matter.
        return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > 24 ? 1 : 0;
    };
    // Reads as many pixels from the second picture as the first one has, so the second must not be
    // shorter.
    return std::transform_reduce(one.begin(), one.end(), other.begin(), 0, std::plus(), differ);
}

/// The program itself, with a home of its own.
class real_game : public testing::Test {
protected:
    std::vector<std::string> command(const std::string& program = FOBBY_PROGRAM) const {
        // These go in front of the program, where env takes them as variables. Saves, settings and
        // cache land in the scratch home, and no sound device is needed.
        return {"XDG_DATA_HOME=" + home.path, "XDG_CACHE_HOME=" + home.path + "/cache", "SDL_AUDIODRIVER=dummy",
                program};
    }

    /// Leaves out every way to a display, and so to a message box that would wait for an answer.
    std::vector<std::string> with_driver(const std::string& video_driver, std::vector<std::string> command) const {
        // The -u options must be the first words, since env stops looking for options at the first
        // NAME=value.
        command.insert(command.begin(), {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=" + video_driver});
        return command;
    }

    static void expect_failure(const std::vector<std::string>& command, const std::string& cause) {
        child_process game(command);
        EXPECT_EQ(game.exit_status(), EXIT_FAILURE) << cause;
        // The message must be the last line of the output, with the program's name in front and
        // the cause somewhere in it.
        EXPECT_THAT(game.output(), testing::ContainsRegex("(^|\n)fobby-glade: [^\n]*" + cause + "[^\n]*\n$"));
    }

    scratch_folder home;
};

class real_game_in_a_window : public real_game {
protected:
    void SetUp() override {
        ASSERT_FALSE(sights.empty());
        ASSERT_TRUE(desktop.start());
    }

    /// The screen must be far nearer to this sight than to any other.
    bool shows(sight wanted) const {
        const pixels seen = desktop.pixels();
        const int off = pixels_that_differ(seen, sights.at(wanted));
        return std::ranges::all_of(sights, [&](const auto& other) {
            // With 1000 pixels off, every other sight must be more than 3000 off. Two sights that
            // look much alike would therefore keep both from ever being recognised, so a new sight
            // must differ clearly from the rest.
            return other.first == wanted || 3 * off < pixels_that_differ(seen, other.second);
        });
    }

    bool comes_to_show(sight wanted) const {
        return eventually([&] { return shows(wanted); });
    }

    /// A screen ignores keys while it comes up, so a player's patience is needed.
    bool tap_until(const std::string& key_name, const std::function<bool()>& done) const {
        // The condition is asked before each key as well as after it. A key too many would act on
        // the screen that has just come up, such as a Return that leaves the title.
        return eventually([&] { return done() || (desktop.xdotool({"key", key_name, "sleep", "0.5"}) && done()); });
    }

    /// Gives the screen its time to come up, since a key that it ignored would put the rest out of step.
    bool go_through(const stage& next) const {
        std::vector<std::string> presses{"sleep", "1"};
        // All keys go in one xdotool call with half a second after each, and none is repeated.
        // Typing a name twice would spoil it, so tap_until will not do here.
        for (const char* name : next.keys) presses.insert(presses.end(), {"key", x_key_name(name), "sleep", "0.5"});
        return desktop.xdotool(presses) && comes_to_show(next.reached);
    }

    void walk_and_jump() const {
        const pixels before = desktop.pixels();
        ASSERT_TRUE(desktop.xdotool({"keydown", "w", "sleep", "1", "keyup", "w", "key", "space", "sleep", "1.5"}));
        // Walking changes the view, so more than a tenth of the picture must differ. Keys that
        // never reached the level would leave it nearly as it was.
        EXPECT_GT(pixels_that_differ(before, desktop.pixels()), std::ssize(before) / 10);
    }

    // Made anew for each test, as the fixture is, and complete before SetUp starts the desktop.
    std::map<sight, pixels> sights = rehearse_first_start();
    virtual_desktop desktop;
};

TEST_F(real_game_in_a_window, asks_the_language_once_reaches_the_title_and_quits_cleanly) {
    // Both starts share one home. The second gets no answer to a language question, so it reaches
    // the title only if the first answer was stored.
    for (const bool first_start : {true, false}) {
        child_process game(desktop.here(command()));
        if (first_start) {
            ASSERT_TRUE(comes_to_show(sight::language_question)) << game.output();
            ASSERT_TRUE(tap_until("Return", [&] { return !shows(sight::language_question); }));
        }
        ASSERT_TRUE(comes_to_show(sight::title)) << first_start << game.output();
        // Escape is repeated until the process is gone, so it does not matter how many the way out
        // takes.
        ASSERT_TRUE(tap_until("Escape", [&] { return game.has_ended(); }));
        EXPECT_EQ(game.exit_status(), EXIT_SUCCESS) << game.output();
        // and so the second start draws its title with the programs that the first one linked
        EXPECT_FALSE(std::filesystem::is_empty(home.path + "/cache/fobby-glade"));
    }
}

TEST_F(real_game_in_a_window, takes_a_new_player_into_level_one_and_out_again) {
    child_process game(desktop.here(command()));
    ASSERT_TRUE(comes_to_show(sight::language_question)) << game.output();
    ASSERT_TRUE(tap_until("Return", [&] { return !shows(sight::language_question); }));
    ASSERT_TRUE(comes_to_show(sight::title));
    for (const stage& next : way_through_level_one) {
        // The last stage leaves the level, so the walk has to come before its keys.
        if (next.reached == sight::level_select) walk_and_jump();
        ASSERT_TRUE(go_through(next)) << "sight " << static_cast<int>(next.reached) << game.output();
    }
    ASSERT_TRUE(tap_until("Escape", [&] { return game.has_ended(); }));
    EXPECT_EQ(game.exit_status(), EXIT_SUCCESS) << game.output();

    folder_store folder(home.path + "/fobby-glade");
    const savefile save = save_io(folder).open_savefile(1);
    // The keys went out as small letters, and the game keeps the name in capitals.
    EXPECT_EQ(save.text("Settings", "Name"), "AL");
    EXPECT_EQ(save.number("Main", "RecentLevel", 0), static_cast<int>(room_id::level_1_1));
    EXPECT_GT(complation(save, 1).play_time, 0);
}

TEST_F(real_game_in_a_window, draws_nothing_while_minimised_and_again_once_restored) {
    child_process game(desktop.here(command()));
    ASSERT_TRUE(comes_to_show(sight::language_question)) << game.output();
    ASSERT_TRUE(desktop.xdotool({"search", "--name", "Fobby Glade", "windowminimize", "sleep", "1"}));
    // Makes sure that the window is really gone before its idle time is measured.
    ASSERT_FALSE(shows(sight::language_question));

    const double before = game.processor_time();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // The wait is measured, as a sleep may last longer than asked. After 2 seconds the program may
    // have used less than 0.2 seconds of processor time.
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(game.processor_time() - before, waited.count() / 10);

    ASSERT_TRUE(desktop.xdotool({"search", "--name", "Fobby Glade", "windowactivate"}));
    EXPECT_TRUE(comes_to_show(sight::language_question));
    ASSERT_TRUE(tap_until("Escape", [&] { return game.has_ended(); }));
    EXPECT_EQ(game.exit_status(), EXIT_SUCCESS) << game.output();
}

// The mouse is on a pixel, and a button is drawn on whole pixels: a click on any of them, and on no other, presses it.
TEST_F(real_game_in_a_window, a_click_on_the_outermost_pixels_of_a_button_presses_it_and_one_just_beside_does_not) {
    const auto [first, last] = pixels_of_button("English");
    const glm::ivec2 middle = (first + last) / 2;
    const auto click_at = [&](glm::ivec2 pixel) {
        return desktop.xdotool(
            {"mousemove", std::to_string(pixel.x), std::to_string(pixel.y), "click", "1", "sleep", "0.5"});
    };
    child_process game(desktop.here(command()));
    ASSERT_TRUE(comes_to_show(sight::language_question)) << game.output();
    // The screen ignores input while it comes up. Without this pause the clicks beside the button
    // would do nothing in any case, and so prove nothing.
    ASSERT_TRUE(desktop.xdotool({"sleep", "1"}));
    // One pixel outside the left, right, top and bottom edges, each at the middle of its side.
    for (const glm::ivec2 beside : {glm::ivec2(first.x - 1, middle.y), glm::ivec2(last.x + 1, middle.y),
                                    glm::ivec2(middle.x, first.y - 1), glm::ivec2(middle.x, last.y + 1)}) {
        ASSERT_TRUE(click_at(beside));
        ASSERT_TRUE(shows(sight::language_question)) << "a click at " << beside.x << ", " << beside.y;
    }
    const glm::ivec2 edge(first.x, middle.y);
    // The click on the leftmost column may be repeated, as only its effect counts. The clicks
    // beside the button were each made once and had to change nothing.
    EXPECT_TRUE(eventually([&] { return click_at(edge) && !shows(sight::language_question); }))
        << "a click at " << edge.x << ", " << edge.y;
    ASSERT_TRUE(tap_until("Escape", [&] { return game.has_ended(); }));
    EXPECT_EQ(game.exit_status(), EXIT_SUCCESS) << game.output();
}

// SDL takes the window to be in the mode it last asked for, and would put it back in fullscreen once restored.
TEST_F(real_game_in_a_window, keeps_the_window_mode_that_the_window_manager_sets_also_once_minimised_and_restored) {
    child_process game(desktop.here(command()));
    ASSERT_TRUE(comes_to_show(sight::language_question)) << game.output();
    ASSERT_TRUE(tap_until("Return", [&] { return !shows(sight::language_question); }));
    ASSERT_TRUE(comes_to_show(sight::title));
    const auto stored_mode = [&] {
        folder_store folder(home.path + "/fobby-glade");
        // The store is opened afresh at each call, to read what the program has written by now.
        // The default of -1 is neither mode, so a missing entry cannot pass for one.
        return save_io(folder).open_savefile(temp_slot).number("Settings", "Fullscreen", -1);
    };
    // The game starts in fullscreen, so the first F11 must store 0 and the second 1.
    for (const int fullscreen : {0, 1}) {
        ASSERT_TRUE(desktop.xdotool({"key", "F11"}));
        EXPECT_TRUE(eventually([&] { return stored_mode() == fullscreen; })) << fullscreen;
        ASSERT_TRUE(desktop.xdotool({"search", "--name", "Fobby Glade", "windowminimize", "sleep", "1"}));
        ASSERT_TRUE(desktop.xdotool({"search", "--name", "Fobby Glade", "windowactivate"}));
        // Gives a late switch back to the old mode time to happen and to be stored.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        EXPECT_EQ(stored_mode(), fullscreen) << fullscreen << ", once restored";
    }
    ASSERT_TRUE(tap_until("Escape", [&] { return game.has_ended(); }));
    EXPECT_EQ(game.exit_status(), EXIT_SUCCESS) << game.output();
}

TEST_F(real_game, says_when_there_is_no_display_or_no_opengl) {
    // With x11 there is no display to connect to. The dummy driver does start, but offers no
    // OpenGL, so the program gets one step further.
    expect_failure(with_driver("x11", command()), "no display");
    expect_failure(with_driver("dummy", command()), "OpenGL 3.3");
}

TEST_F(real_game, once_installed_names_the_asset_that_is_missing) {
    const std::string prefix = home.path + "/prefix";
    // Installs into the scratch home, so the program is tried with the assets of its own prefix.
    child_process install({FOBBY_CMAKE, "--install", FOBBY_BUILD_DIR, "--prefix", prefix});
    ASSERT_EQ(install.exit_status(), EXIT_SUCCESS) << install.output();

    for (const std::string asset : {"fonts/Quicksand-Bold.ttf", "shaders/shd_fog.frag", "sounds/snd_jump.ogg"}) {
        const std::string path = std::filesystem::path(prefix) / "share/fobby-glade" / asset;
        std::filesystem::rename(path, path + ".away");
        expect_failure(with_driver("offscreen", command(prefix + "/bin/fobby-glade")), asset);
        // Put back before the next pass, so that just one asset is missing at a time and the
        // message can name no other.
        std::filesystem::rename(path + ".away", path);
    }
}

} // namespace
} // namespace fobby
