/*
 * Writes finishes, models and play time into saves and checks the totals that are read back.
 */
#include "core/progress.h"
#include "host/scripted/scripted_parts.h"

#include <gtest/gtest.h>

namespace fobby {

TEST(progress, counts_leading_levels_and_challenges_for_one_mode) {
    ini_document save;
    // Level 3 is missing, so the leading run is 0, 1 and 2 and counts 3, while complation counts
    // 4. With 99 jumps and 999 seconds no challenge is won yet.
    for (const int level : {0, 1, 2, 4}) record_finish(save, 1, level, 99, 999);
    record_finish(save, 1, 0, 6, 14); // the targets are 5 jumps and 14 seconds
    // Worse than the finish before it, so the best stays at 6 jumps.
    record_finish(save, 1, 0, 7, 20);
    record_finish(save, 1, 1, 5, 30); // the targets are 5 jumps and 22 seconds
    record_finish(save, 2, 0, 4, 10); // but 3 jumps and 7 seconds for two players
    record_model_found(save, 1, model_id::snow_platform);

    const progress made = read_progress(save, 1);
    EXPECT_EQ(made.completed_levels_total, 3);
    EXPECT_TRUE(made.time_trial[0]);
    EXPECT_TRUE(made.least_jump_trophy[1]);
    EXPECT_FALSE(made.time_trial[1]);
    EXPECT_EQ(made.challenges_won(), 2) << "level 4's target of no jumps is not won by having no record";
    EXPECT_TRUE(made.has_model(model_id::snow_platform));
    EXPECT_EQ(read_level_record(save, 1, 0).best_jumps, 6);
    EXPECT_EQ(complation(save, 1).levels, 4);
    EXPECT_EQ(read_progress(save, 2).challenges_won(), 0);
    EXPECT_EQ(complation(save, 2).percent_text({}), "0.7");
}

TEST(progress, the_percentage_rounds_up_to_a_tenth_and_exact_tenths_stay) {
    // The figures fit four parts of a quarter each: one level of 40 is 25 / 40 = 0.625, shown as
    // 0.7, and 12 are exactly 7.5. With 31 of 32 in the last part the sum is 99.22, shown as 99.3.
    EXPECT_EQ((completion{.levels = 1}.percent_text({})), "0.7");
    EXPECT_EQ((completion{.levels = 12}.percent_text({.is_spanish = 1})), "7,5");
    EXPECT_EQ((completion{0, 40, 40, 40, 31}.percent_text({})), "99.3");
    EXPECT_EQ((completion{0, 40, 40, 40, 32}.percent_text({})), "100");
}

TEST(progress, play_time_goes_to_the_save_of_each_player) {
    memory_store store;
    save_io saves(store);
    saves.savefile_write_number(3, "PlayTime2", "Total", 5e9);
    save_total_play_time(saves, {.user = 1, .p2_save = 3, .two_player = true}, 12.5);
    EXPECT_EQ(saves.open_savefile(1).text("PlayTime2", "Total"), "12.50");
    // The stored 5e9 is cut to 1,000,000 before the 12.5 is added.
    EXPECT_EQ(saves.open_savefile(3).text("PlayTime2", "Total"), "1000012.50");
}

} // namespace fobby
