#include "host/utf8.h"

#include <gtest/gtest.h>

namespace fobby {

TEST(utf8, lengths_count_characters_and_stray_bytes_count_singly) {
    EXPECT_EQ(character_count("NIÑO"), 4);
    EXPECT_EQ(character_count("\x80\x80\xc3"), 3);

    // Too long a spelling of NUL, a surrogate, and past the last character there is.
    for (std::string_view odd : {"\xc0\x80", "\xed\xa0\x80", "\xf7\xbf\xbf\xbf"}) {
        EXPECT_EQ(take_character(odd), U'\ufffd');
        EXPECT_TRUE(odd.empty());
    }
    std::string_view highest = "\xf4\x8f\xbf\xbf";
    EXPECT_EQ(take_character(highest), U'\U0010ffff');

    std::string name = "AÑ";
    remove_last_character(name);
    EXPECT_EQ(name, "A");
}

} // namespace fobby
