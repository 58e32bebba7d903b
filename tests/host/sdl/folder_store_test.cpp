/*
 * Runs the folder store on a real directory and checks that a write replaces a file wholly or not
 * at all, whether the disk fills up, the process is killed or an earlier crash left a partial
 * file. The fixture gives each of its tests a scratch folder of its own, and counting the files
 * there shows whether temporary ones were left behind. The last test covers how a data folder is
 * worked out from environment variables.
 */
#include "host/sdl/folder_store.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <fstream>

namespace fobby {
namespace {

class real_folder : public testing::Test {
protected:
    auto file_count() const { return std::distance(std::filesystem::directory_iterator(folder.path), {}); }

    // Has to stand before `store`, which is built from its path, as members are built in the order
    // they are declared.
    scratch_folder folder;
    folder_store store{folder.path};
};

/// While this lives, the system cuts every file short, as a full disk would.
class full_disk {
public:
    explicit full_disk(rlim_t room) {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Lowers the soft limit only. An ordinary process cannot raise a hard limit again, so the
        // destructor could not bring the usual one back.
        const rlimit tight{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~full_disk() {
        // The limit is lifted before the handler returns, so no write in between can raise a
        // signal that ends the process.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usual_handler);
    }

private:
    rlimit usual{};
    // Writing past the limit raises SIGXFSZ, which by default ends the process; once it is
    // ignored, the write merely fails. This initialiser runs before the constructor's body, so the
    // signal is already ignored when the limit drops.
    void (*usual_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(real_folder, keeps_replaces_renames_and_removes_files) {
    // The length is given because the text would otherwise end at its zero byte, leaving only "a".
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(store.write("save", "an older and longer text"));
    ASSERT_TRUE(store.write("save", bytes));
    ASSERT_TRUE(store.rename("save", "kept"));
    EXPECT_EQ(store.read("kept", 3).bytes, bytes);
    EXPECT_EQ(store.read("kept", 2).status, read_status::too_large);
    EXPECT_EQ(store.read("save", 3).status, read_status::missing);
    EXPECT_TRUE(store.remove("kept"));
    EXPECT_EQ(file_count(), 0);
}

TEST_F(real_folder, a_write_that_fails_leaves_the_old_file_whole_and_no_litter) {
    ASSERT_TRUE(store.write("save", "old"));
    // The lambda ends the life of `disk` before the checks, which then run under the usual limit.
    const bool written = [&] {
        const full_disk disk(10);
        return store.write("save", std::string(100, 'x'));
    }();
    EXPECT_FALSE(written);
    EXPECT_EQ(store.read("save", 100).bytes, "old");
    EXPECT_EQ(file_count(), 1);
    EXPECT_FALSE(folder_store(folder.path + "/gone").write("save", "new"));
}

TEST_F(real_folder, a_process_killed_while_it_writes_leaves_the_old_file_or_the_new) {
    // The versions differ in letter and in length, so neither a mixture nor a shortened file can
    // pass for one of them.
    const std::array versions{std::string(200'000, 'a'), std::string(300'000, 'b')};
    ASSERT_TRUE(store.write("save", versions[0]));
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test. It
            // begins with version 1, as version 0 is already in place.
            for (std::size_t turn = 1;; ++turn) store.write("save", versions[turn % 2]);
        }
        // The wait grows from 0 to 7.8 milliseconds over the rounds, so the kill falls at
        // different points of the writing.
        usleep(200 * round);
        kill(writer, SIGKILL);
        // Waits until the writer is truly gone, so that nothing changes the file during the read.
        waitpid(writer, nullptr, 0);
        const std::string left = store.read("save", 1 << 20).bytes;
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << left.size() << " bytes are left";
    }
}

/// In a sandbox the game may well run under the same process number every time.
TEST_F(real_folder, what_a_crashed_game_of_the_same_process_number_left_half_written_is_no_obstacle) {
    ASSERT_TRUE(store.write("save", "old"));
    // For process 42 this would be `save.42.new`. The count of one file at the end shows that the
    // next write also clears it away.
    std::ofstream(store.path_of("save." + std::to_string(getpid()) + ".new")) << "half";
    EXPECT_TRUE(store.write("save", "new"));
    EXPECT_EQ(store.read("save", 100).bytes, "new");
    EXPECT_EQ(file_count(), 1);
}

TEST_F(real_folder, what_is_no_plain_file_is_unreadable_and_never_blocks) {
    // Opening a pipe for reading normally waits for a writer, and `/dev/zero` has no end, so a
    // careless read of either would never return.
    mkfifo(store.path_of("pipe").c_str(), S_IRWXU);
    std::filesystem::create_directory(store.path_of("folder"));
    std::filesystem::create_symlink("/dev/zero", store.path_of("endless"));
    for (const char* name : {"pipe", "folder", "endless"})
        EXPECT_EQ(store.read(name, 100).status, read_status::unreadable) << name;
    EXPECT_FALSE(store.write("folder", "new"));
}

TEST(desktop_folder, takes_a_whole_path_from_the_environment_and_the_home_folder_otherwise) {
    const char* const old_home = std::getenv("HOME");
    // Copied before `setenv`, after which the pointer from `getenv` may no longer lead to the old
    // value.
    const std::string home = old_home ? old_home : "";
    setenv("HOME", "/home/fob", 1);
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "/home/fob/.local/share/fobby-glade"},
        {"", "/home/fob/.local/share/fobby-glade"},
        {"saves", "/home/fob/.local/share/fobby-glade"},
        {"/data", "/data/fobby-glade"},
    };
    // A relative path such as "saves" counts as little as an unset or empty variable.
    for (const auto& [named, expected] : cases) {
        named ? setenv("FOBBY_TEST_DATA", named, 1) : unsetenv("FOBBY_TEST_DATA");
        EXPECT_EQ(desktop_folder("FOBBY_TEST_DATA", ".local/share"), expected) << (named ? named : "unset");
    }
    setenv("HOME", "", 1);
    // The variable still holds "/data" from the last case, so an empty home does no harm yet.
    EXPECT_EQ(desktop_folder("FOBBY_TEST_DATA", ".cache"), "/data/fobby-glade");
    unsetenv("FOBBY_TEST_DATA");
    EXPECT_TRUE(desktop_folder("FOBBY_TEST_DATA", ".cache").empty()) << "no home";
    old_home ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

} // namespace
} // namespace fobby
