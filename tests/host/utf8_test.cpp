#include "host/utf8.h"

#include <gtest/gtest.h>

namespace fobby {

TEST(utf8, lengths_count_characters_and_stray_bytes_count_singly) {
    EXPECT_EQ(character_count("NIÑO"), 4);
    EXPECT_EQ(character_count("\x80\x80\xc3"), 3);

    std::string name = "AÑ";
    remove_last_character(name);
    EXPECT_EQ(name, "A");
}

} // namespace fobby
