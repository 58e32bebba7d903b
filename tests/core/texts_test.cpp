/*
 * Checks how shown text is built: placeholders filled, decimals switched for Spanish, and numbers,
 * times and names formatted.
 */
#include "core/strings.h"

#include <gtest/gtest.h>

namespace fobby {

TEST(texts, placeholders_fill_in_order_and_a_value_takes_no_fill) {
    texts language;
    EXPECT_EQ(language(str_save_backup_name, "A%%B", "45.5", 12),
              "Fobby Glade Save File A%%B Backup (SP 45.5% MP 12%)");
    EXPECT_EQ(language.spanish_decimals("0.7"), "0.7");
    // The flag acts on an object already in use, so the same "0.7" now comes out with a comma.
    language.is_spanish = 1;
    EXPECT_EQ(language(str_level_name[7], 8), "8. Otoño");
    EXPECT_EQ(language.spanish_decimals("0.7"), "0,7");
}

TEST(texts, numbers_times_and_names) {
    EXPECT_EQ(number_text(50), "50");
    EXPECT_EQ(number_text(-0.0), "0");
    EXPECT_EQ(number_text(0.7), "0.70");
    EXPECT_EQ(number_text(75.456), "75.46");
    EXPECT_EQ(format_time(59.9), "00:59");
    EXPECT_EQ(format_time(549), "09:09");
    // Without the hours flag the minutes run on past 59; with it, 360061 seconds split into 100
    // hours, 1 minute and 1 second.
    EXPECT_EQ(format_time(3600), "60:00");
    EXPECT_EQ(format_time(360061, true), "100:01:01");
    EXPECT_EQ(format_time(no_record), "--:--");
    EXPECT_EQ(format_time(no_record, true), "--:--:--");
    EXPECT_EQ(trim_spaces("  AL B  "), "AL B");
    EXPECT_EQ(trim_spaces("   "), "");
}

} // namespace fobby
