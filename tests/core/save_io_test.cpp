/*
 * Tests the way of a save from text through base64 into a file and back, and what becomes of files
 * that are damaged or cannot be read or written. What a player had is to survive a write: bytes
 * that do not decode fully are kept in a .damaged copy, and a file that could not be read is left
 * alone. The store's reads_fail and writes_fail switch the failures on.
 */
#include "core/base64.h"
#include "core/save_io.h"
#include "host/scripted/scripted_parts.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

class save_io_test : public testing::Test {
protected:
    std::string& file() { return store.files["Fobby_Glade_Save_1"]; }
    std::string& damaged_copy() { return store.files["Fobby_Glade_Save_1.damaged"]; }
    bool write_something() { return saves.savefile_write_number(1, "Settings", "Music", 70); }

    memory_store store;
    save_io saves{store};
};

} // namespace

TEST(base64, follows_the_standard_and_skips_strangers) {
    EXPECT_EQ(base64_encode("f"), "Zg==");
    EXPECT_EQ(base64_encode("fo"), "Zm8=");
    EXPECT_EQ(base64_encode("foo\xff\xfe\xfd"), "Zm9v//79");
    // Without the line break and the # this is Zm9v and Zm8=, so "foo" and "fo".
    EXPECT_EQ(base64_decode("Zm\n9v#Zm8="), "foofo");
}

TEST(ini_document, a_value_that_is_no_finite_number_reads_as_the_default) {
    const ini_document document("[A]\r\nplain = 1.5\r\nquoted=\"-2\"\nnan=nan\ninf=inf\nhuge=1e999\nword=5x\nblank=\n");
    EXPECT_EQ(document.number("A", "plain", 7), 1.5);
    EXPECT_EQ(document.number("A", "quoted", 7), -2);
    // 1e999 overflows a double and 5x has a letter left over; both give the default of 7, just as
    // a missing key does.
    for (const char* name : {"nan", "inf", "huge", "word", "blank", "missing"}) {
        EXPECT_EQ(document.number("A", name, 7), 7) << name;
    }
}

TEST_F(save_io_test, a_write_keeps_unknown_keys_and_odd_names) {
    file() = base64_encode("[Later]\nKey=1\n[Settings]\nMusic=20\nName=\" \"Ñ=\"\n") + "\n";
    ASSERT_TRUE(write_something());
    const savefile save = saves.open_savefile(1);
    EXPECT_EQ(save.text("Later", "Key"), "1");
    // Just the outer pair of quotes is taken off; the quote and the equals sign inside belong to
    // the value.
    EXPECT_EQ(save.text("Settings", "Name"), " \"Ñ=");
    EXPECT_EQ(save.text("Settings", "Music"), "70");
    // The line break after the base64 does not count as damage, so no copy was made.
    EXPECT_EQ(store.files.size(), 1U);
}

TEST_F(save_io_test, a_missing_file_is_created_empty) {
    EXPECT_EQ(saves.open_savefile(temp_slot).number("Main", "Lang", -1), -1);
    EXPECT_TRUE(store.exists("Fobby_Glade_Temp"));
}

TEST_F(save_io_test, a_file_that_does_not_decode_reads_as_empty_and_is_kept_aside) {
    const std::string good = base64_encode("[Main]\nRecentLevel=30\n");
    // The last two start with a good save, but so many blanks follow that the file is still
    // refused.
    for (const std::string& bytes :
         {std::string("not a save at all"), std::string("!!!"), good + std::string(1'000'001, '\n'),
          good + std::string(save_io::most_bytes, ' ')}) {
        file() = bytes;
        EXPECT_TRUE(saves.open_savefile(1).is_empty());
        EXPECT_TRUE(write_something());
        // The second write finds a good file and must not put it over the damaged copy.
        EXPECT_TRUE(write_something());
        // Compared inside EXPECT_TRUE, so that a failure does not print a megabyte of bytes.
        EXPECT_TRUE(damaged_copy() == bytes);
    }
}

TEST_F(save_io_test, a_file_that_decodes_only_in_part_is_kept_aside_too) {
    const std::string bytes = file() = base64_encode("[Levels1]\n0=1\nnot a line of ours\n");
    EXPECT_EQ(saves.open_savefile(1).text("Levels1", "0"), "1");
    EXPECT_TRUE(write_something());
    // One line that is not understood is enough for a copy, although the rest was read.
    EXPECT_EQ(damaged_copy(), bytes);
}

TEST_F(save_io_test, a_file_that_could_not_be_read_is_never_written_over) {
    const std::string bytes = file() = base64_encode("[Levels1]\n0=1\n");
    for (const bool fails_when_opened : {true, false}) {
        // First the read fails at opening and works at closing, then the other way round; the
        // write is refused both times.
        store.reads_fail = fails_when_opened;
        const savefile save = saves.open_savefile(1);
        store.reads_fail = !fails_when_opened;
        EXPECT_FALSE(saves.close_savefile(save)) << fails_when_opened;
        EXPECT_EQ(file(), bytes) << fails_when_opened;
    }
}

TEST_F(save_io_test, a_save_that_cannot_be_deleted_is_a_failure_to_tell) {
    ASSERT_TRUE(write_something());
    store.writes_fail = true;
    EXPECT_TRUE(saves.remove(2)) << "there is no such save";
    // Failing writes stop the removal too, and the failure is kept for take_first_failure().
    EXPECT_FALSE(saves.remove(1));
    EXPECT_TRUE(saves.take_first_failure());
}

TEST_F(save_io_test, only_the_first_failed_write_is_told) {
    EXPECT_TRUE(write_something());
    EXPECT_FALSE(saves.take_first_failure());
    store.writes_fail = true;
    EXPECT_FALSE(write_something());
    EXPECT_TRUE(saves.take_first_failure());
    // This write fails as well, but an earlier failure has been told already, so nothing more is
    // reported.
    EXPECT_FALSE(write_something());
    EXPECT_FALSE(saves.take_first_failure());
}

} // namespace fobby
