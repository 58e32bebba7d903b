/*
 * Runs the command-line tools inside the test process and checks their exit status, output and
 * error text. Scripts for the drive command go through a file in a scratch folder, which is
 * removed again once the command has returned.
 */
#include "commands.h"
#include "core/mesh_id.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fobby {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct outcome {
    int status = 0;
    std::string output;
    std::string errors;
};

outcome run(int (*command)(arguments&), std::vector<std::string> words) {
    arguments given(std::move(words));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The braces matter: their items are evaluated from left to right, so the command has finished
    // before the captured text is fetched.
    return {command(given), testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

outcome drive(std::string_view script) {
    const scratch_folder folder;
    const std::string file = folder.path + "/script";
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the command reads it.
    std::ofstream(file) << script;
    return run(drive_command, {file});
}

TEST(drive, reports_the_state_as_one_line_of_json) {
    const outcome driven = drive("level 1\nstate\ntap Return\nstand 300 310 0 90\nstate\n");
    ASSERT_EQ(driven.status, 0) << driven.errors;
    // Only the two state lines of the script print anything, one line each.
    ASSERT_EQ(std::ranges::count(driven.output, '\n'), 2);

    const std::size_t line_end = driven.output.find('\n');
    EXPECT_THAT(driven.output.substr(0, line_end),
                StartsWith(R"({"room": "level_1_1", "running": true, "dialog": "Level 1 Start", )"));
    const std::string in_play = driven.output.substr(line_end + 1);
    EXPECT_THAT(in_play, HasSubstr(R"("dialog": null, "focus": null, "buttons": [], "size": [)"));
    EXPECT_THAT(in_play, HasSubstr(R"("players": [{"x": 300, "y": 310, "z": 0, "camera_direction": 90}], "orbs": [{)"));
}

// The comment, the blank line and the wait come first, so the bad line is number 4. The output
// stays empty because the state after it is never reached. A bad script gives status 2, while a
// picture that cannot be written gives 1.
TEST(drive, stops_at_a_bad_line_and_gives_its_number) {
    for (const std::string bad :
         {"dance", "wait", "wait -1", "wait 1 2", "tap Nothing", "pad 0 axis leftx 2", "level 41"}) {
        const outcome driven = drive("# A comment counts as a line.\n\nwait 1\n" + bad + "\nstate\n");
        EXPECT_EQ(driven.status, 2) << bad;
        EXPECT_THAT(driven.errors, HasSubstr("line 4: ")) << bad;
        EXPECT_EQ(driven.output, "") << bad;
    }
}

TEST(drive, fails_where_a_picture_cannot_be_written) {
    const scratch_folder folder;
    const outcome driven = drive("wait 1\nshot " + folder.path + "/nowhere/shot.png\nstate\n");
    EXPECT_EQ(driven.status, 1);
    EXPECT_THAT(driven.errors, HasSubstr("line 2: cannot write"));
    EXPECT_EQ(driven.output, "");
}

TEST(meshes, lists_every_mesh_under_the_header) {
    const outcome listed = run(meshes_command, {});
    EXPECT_EQ(listed.status, 0);
    EXPECT_THAT(listed.output, StartsWith("name\tkind\tvertices\tcolours\txmin\txmax\tymin\tymax\tzmin\tzmax\n"));
    // One line for each mesh, and one for the header.
    EXPECT_EQ(std::ranges::count(listed.output, '\n'), mesh_count + 1);
    EXPECT_THAT(listed.output, HasSubstr("\nmod_moving_platform\t4\t150\t5\t0\t16\t0\t16\t0\t17\n"));
}

TEST(level_pictures, are_written_or_else_the_command_fails) {
    const scratch_folder folder;
    for (const auto command : {plan_command, tour_command}) {
        const std::string file = folder.path + "/level.png";
        EXPECT_EQ(run(command, {"1", file}).status, 0);
        // Removing succeeds only if the file was there, which proves that it was written, and it
        // keeps the second command from passing on the first one's picture.
        EXPECT_TRUE(std::filesystem::remove(file));
        EXPECT_EQ(run(command, {"1", folder.path + "/nowhere/level.png"}).status, 1);
    }
}

} // namespace
} // namespace fobby
