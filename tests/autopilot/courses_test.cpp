/*
 * Plays small courses by written routes and checks how the autopilot fares: that it finishes with
 * the expected jumps and in good time, that it explains its failures, and that it marks unfair
 * gaps. A course replaces a level's file in the host's assets before the game starts, so entering
 * that level loads the course. The outcome comes back as a playthrough with its failure, record
 * and trace.
 */
#include "autopilot/playthrough.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace fobby {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

std::string read_course_file(const std::string& name) {
    std::ostringstream text;
    // A file that cannot be opened gives an empty string and no error here.
    text << std::ifstream(FOBBY_COURSES_DIR "/" + name).rdbuf();
    return text.str();
}

/// Plays a course in the place of a level.
playthrough play_course(const std::string& name, const std::string& route_text, int fps, int level = 1) {
    const route_file file = parse_routes(route_text, "test");
    // A route that does not parse comes back as a failed playthrough, before any game is started.
    if (file.routes.empty()) return {.failure = file.error};
    scripted_game session({.fps = fps}, [&](scripted_host& host) {
        // level_room counts from 0 but levels from 1, so level 1 is level_room(0).
        host.assets["levels/" + room_name(level_room(level - 1)) + ".toml"] = read_course_file(name + ".toml");
    });
    session.enter_level(level, file.routes.front().players());
    return play_route(session, file.routes.front());
}

struct course {
    std::string name;
    int jumps;
    double most_seconds; // a pilot that dawdles would make levels look harder than they are
};

// Without this, a test's description would dump the course's bytes, padding and all.
void PrintTo(const course& shown, std::ostream* out) {
    *out << shown.name;
}

class courses : public testing::TestWithParam<course> {};

} // namespace

TEST_P(courses, are_finished_briskly_with_no_jump_to_spare) {
    const course& tried = GetParam();
    for (const int fps : {30, 60}) {
        const playthrough played = play_course(tried.name, read_course_file(tried.name + ".route"), fps);
        SCOPED_TRACE(std::to_string(fps) + " frames a second: " + testing::PrintToString(played.trace));
        EXPECT_EQ(played.failure, "");
        // The count must match exactly, so a pilot that jumps where it could walk or ride fails
        // too: ferries allows 0 jumps.
        EXPECT_EQ(played.record.best_jumps, tried.jumps);
        EXPECT_LE(played.seconds, tried.most_seconds);
        // pair is the one course in this list whose route finds a model.
        EXPECT_EQ(played.model_found, tried.name == "pair");
        EXPECT_THAT(played.trace, Not(Contains(HasSubstr("TOO WIDE"))));
    }
}

INSTANTIATE_TEST_SUITE_P(autopilot, courses,
                         testing::Values(course{"maze", 1, 16.5}, course{"jumps", 10, 17.5},
                                         course{"slippery", 8, 15.5}, course{"springs", 1, 14.5},
                                         course{"ferries", 0, 34}, course{"ferry_jumps", 5, 37}, course{"yard", 2, 9},
                                         course{"sky", 3, 21}, course{"pair", 1, 13.5}),
                         [](const auto& each) { return each.param.name; });

TEST(autopilot, says_where_and_why_a_route_fails) {
    const struct {
        std::string course;
        std::string steps;
        std::string failure;
    } cases[] = {
        {"jumps", "walk 168,108",
         "test:2 walk 168,108: player 1 at 60,108,0: cannot walk up to 168,108,40 on the "
         "platform at 160,100 (top 40)"},
        {"jumps", "jump 168,108\njump 284,108", "test:3 jump 284,108: player 1 at "},
        {"jumps", "walk 260,160; jump 284,108", "fell short of 284,108,80"},
        {"jumps", "wait 0", "test:1 route ends with 5 orbs left: 388,274,64 524,284,38"},
        {"maze", "walk 168,100", "stuck against the wall at 160,0"},
        {"yard", "push 200,200  400,200  400,600", "the block will not go past"},
        {"yard", "board 500,500", "no moving platform or pushable block starts there"},
        {"sky", "leaf 116,340; glide 9000,340", "not gliding"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(play_course(each.course, "route time\n" + each.steps, 60).failure, HasSubstr(each.failure));
    }
}

TEST(autopilot, goes_on_past_the_end_of_the_game_and_may_stop_at_a_model) {
    // The course takes the place of the last regular level, so finishing it leads past the end of
    // the game.
    const playthrough last = play_course("yard", read_course_file("yard.route"), 60, regular_level_count);
    EXPECT_EQ(last.failure, "");
    EXPECT_TRUE(last.record.finished);

    const playthrough secret = play_course("pair", "route model\nmodel", 60);
    EXPECT_EQ(secret.failure, "");
    EXPECT_TRUE(secret.model_found);
    // The route stops at the model, so the level stays unfinished.
    EXPECT_FALSE(secret.record.finished);
}

TEST(autopilot, marks_a_gap_that_is_possible_but_unfair) {
    const playthrough played = play_course("jumps", "route time\njump 168,108  212,108  284,108  284,28", 60);
    // The gap of 64 is 8 more than the 56 to ask for. The mark is looked for in the trace, not in
    // the failure.
    EXPECT_THAT(played.trace, Contains(HasSubstr("jump: gap 64, rise 0 TOO WIDE, ask for at most 56")));
}

} // namespace fobby
