/*
 * Plays a script on a game that poses as a chosen platform. The options are read and checked, and
 * the script opened, before a display is made, so a mistake on the command line is reported first.
 * `drive` then builds the game and a `driver`, and `run_script` feeds it line by line until the
 * input ends or a line goes wrong. A refused line or option gives `bad_usage`; a failure while
 * running gives the plain status of `complain`.
 */
#include "commands.h"
#include "drive/driver.h"
#include "drive/named.h"
#include "host/sdl/folder_store.h"
#include "views/studio.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace fobby {
namespace {

struct pose {
    platform_info platform;
    bool television = false;
};

// A name can differ from another by more than its platform code: `android-tv` is `android` with
// the television flag, and `macos-old` has its own version and word size.
constexpr named<pose> poses[] = {
    {"linux", {{platform_code::linux_desktop}}},
    {"windows", {{platform_code::windows}}},
    {"macos", {{platform_code::macos}}},
    {"macos-old", {{.code = platform_code::macos, .version = system_version(10, 6, 8), .is_64_bit = false}}},
    {"android", {{platform_code::android}}},
    {"android-tv", {{platform_code::android}, true}},
    {"ios", {{platform_code::ios}}},
    {"windows-phone", {{.code = platform_code::windows_phone, .supports_pads = false}}},
    {"tizen", {{.code = platform_code::tizen, .supports_pads = false}}},
    {"windows-8", {{platform_code::windows_8}}},
    {"universal-windows", {{.code = platform_code::universal_windows, .windows_touchscreen_available = true}}},
};

struct drive_options {
    explicit drive_options(arguments& given)
        : saves(given.option("--saves")), machine(look_up(poses, given.option("--platform").value_or("linux"), given)),
          fps(given.whole_option("--fps", 60, 1, 1000)), size(given.size_option("--size", usual_window)),
          seed(given.whole_option("--seed", 1, 0, std::numeric_limits<int>::max())),
          script(given.is_empty() ? "" : given.word("the script")) {}

    // Handed to the game's constructor as a callback. A television has no touch screen, and every
    // other pose has one.
    void prepare(scripted_host& host) const {
        host.screen.pixels = size;
        host.extension.television = machine.television;
        host.extension.touch_screen = !machine.television;
    }

    // Members are initialised in the order declared here, so `script` must stay last: it takes the
    // word that is left once the options have been read.
    std::optional<std::string> saves;
    pose machine;
    int fps;
    vec2 size;
    int seed;
    std::string script;
};

int run_script(std::istream& script, driver& hands, const host& machine) {
    std::string text;
    // Blank lines and comments are counted too, so the number in a message matches the line in the
    // script's file.
    for (int number = 1; std::getline(script, text); ++number) {
        arguments line = arguments::split(text);
        // Only a `#` in the first column starts a comment; after a space it would be taken for a
        // command.
        if (line.is_empty() || text.starts_with('#')) continue;
        hands.carry_out(line);
        // The first trouble ends the script. These checks follow every line, so a failure is
        // reported before later lines can act on it.
        if (!line.fault().empty()) return complain(fill_text("line %%: %%", {number, line.fault()}), bad_usage);
        if (!machine.failure().empty()) return complain(machine.failure());
        if (!hands.failure().empty()) return complain(fill_text("line %%: %%", {number, hands.failure()}));
    }
    return 0;
}

int drive(const drive_options& options, offscreen_display& display, std::istream& script) {
    // Declared before the game, which is given a pointer to it, so that it is destroyed after the
    // game. Without `--saves` the pointer is null.
    std::optional<folder_store> folder;
    if (options.saves) folder.emplace(*options.saves);
    scripted_game play({.platform = options.machine.platform,
                        .fps = options.fps,
                        .seed = static_cast<std::uint64_t>(options.seed),
                        .real_renderer = &display.renderer(),
                        .real_saves = folder ? &*folder : nullptr},
                       [&](scripted_host& host) { options.prepare(host); });
    driver hands(play, display, std::cout);
    return run_script(script, hands, play.host);
}

} // namespace

int drive_command(arguments& given) {
    const drive_options options(given);
    if (!given.finish()) return complain(given.fault(), bad_usage);

    std::error_code error;
    // Without `--saves` the error stays unset, so the message below, which reads the folder's
    // name, is built only when there is one.
    if (options.saves) std::filesystem::create_directories(*options.saves, error);
    if (error) return complain("cannot make the folder \"" + *options.saves + "\": " + error.message());

    std::ifstream file(options.script);
    if (!options.script.empty() && !file) return complain("cannot read \"" + options.script + "\"", bad_usage);
    std::istream& script = options.script.empty() ? std::cin : file;
    return with_display(options.size, [&](offscreen_display& display) { return drive(options, display, script); });
}

} // namespace fobby
