/*
 * Lets the random player loose in every level and on every named screen before the levels, and on
 * games whose save files were damaged first. A number picks the platform and frame rate of the
 * scripted machine, and a seed drives the hands. The trace prints the seed when something fails,
 * so that the same run can be repeated. The menu tests start from a save made by really playing
 * the menus and then filled in further.
 */
#include "core/base64.h"
#include "core/progress.h"
#include "core/settings.h"
#include "menus/menu_player.h"
#include "whole_game/monkey.h"

namespace fobby {
namespace {

constexpr std::array platforms{platform_code::linux_desktop, platform_code::android, platform_code::macos,
                               platform_code::ios, platform_code::windows};

scripted_setup machine_for(int seed) {
    return {.platform = {platforms.at(seed % platforms.size())},
            .fps = seed % 3 == 0   ? 30
                   : seed % 7 == 0 ? 15
                                   : 60,
            .seed = static_cast<std::uint64_t>(seed)};
}

/// The INI text of a save that has something in every section.
std::string well_used_save() {
    menu_player play;
    play.enter(room_id::main_menu);
    play.finish_levels(20, true);
    store_touch_layout(play.game);
    savefile save = play.game.save_io.open_savefile(1);
    for (const char* name : {"Name", "Music", "Effects", "MaxFPS", "FOV", "Brightness", "CamSpeed", "CamAutoSpeed"}) {
        save.write_number("Settings", name, 1);
    }
    save.write_number("Main", "RecentLevel", 30);
    save.write_number("PlayTime1", "Total", 75.5);
    for (const model_id model : all_models) record_model_found(save, 1, model);
    return save.to_text();
}

void meddle_with_every_screen(scripted_game& play, monkey& hands, int frames) {
    // Goes by the numbers of the rooms up to the first level, so it depends on their order;
    // numbers without a name are skipped.
    for (int index = static_cast<int>(room_id::profile_select); !is_level(room_id{index}); ++index) {
        if (room_name(room_id{index}).empty()) continue;
        play.enter(room_id{index});
        hands.meddle(frames);
    }
}

class random_play_in_level : public testing::TestWithParam<int> {};

} // namespace

TEST_P(random_play_in_level, breaks_nothing_and_nobody_gets_out) {
    // At least two rounds, so that the second argument of enter_level takes both 1 and 2.
    for (int round = 0; round < 2 * seeds_to_try(); ++round) {
        // Levels run from 1 to level_count, so a step of level_count per round never gives two
        // levels the same seed.
        const int seed = GetParam() + level_count * round;
        SCOPED_TRACE(seed);
        scripted_game play(machine_for(seed + round));
        play.enter_level(GetParam(), 1 + round % 2);
        monkey(play, seed).meddle(3000);
    }
}

INSTANTIATE_TEST_SUITE_P(all, random_play_in_level, testing::Range(1, level_count + 1),
                         testing::PrintToStringParamName());

TEST(random_play, breaks_no_menu) {
    // The platform is the seed modulo their number, so one pass meets each of them once.
    for (int seed = 0; seed < std::ssize(platforms) * seeds_to_try(); ++seed) {
        SCOPED_TRACE(seed);
        scripted_game play(machine_for(seed));
        play.host.memory.files[save_file_name(1)] = base64_encode(well_used_save());
        monkey hands(play, seed);
        meddle_with_every_screen(play, hands, 600);
    }
}

TEST(random_play, a_mangled_save_or_import_breaks_nothing_and_harms_no_other_save) {
    const std::string good = well_used_save();
    for (int seed = 0; seed < 20 * seeds_to_try(); ++seed) {
        SCOPED_TRACE(seed);
        menu_player play({.platform = {platform_code::android}});
        monkey hands(play, seed);
        auto& files = play.host.memory.files;
        const std::string other = files[save_file_name(2)] = base64_encode(good);
        // One seed in four damages the encoded file itself. The others encode damaged text, so
        // that the damage gets past the decoding to whatever reads the INI text.
        files[save_file_name(1)] = seed % 4 == 0 ? hands.mangled(other) : base64_encode(hands.mangled(good));
        // Must be in place before the import is clicked, as it is what the file picker will hand
        // back.
        play.host.extension.picker_outcome = base64_encode(hands.mangled(good));

        play.enter(room_id::settings_game);
        play.click_on("Import Save File");
        play.run(10);
        play.click_on("OK");
        // A single frame is enough to enter each screen and draw it once, since frame 0 is drawn.
        meddle_with_every_screen(play, hands, 1);
        EXPECT_EQ(files[save_file_name(2)], other);

        play.enter_level(1);
        hands.meddle(200);
    }
}

} // namespace fobby
