/*
 * Holds the levels' own routes to their targets, then tries the judge and the route parser on
 * made-up input. A route is parsed, played and judged, and an empty fault means that its goal is
 * met by a fair margin. The judge's own test plays nothing: it is handed invented results.
 */
#include "autopilot/verdict.h"

#include <gmock/gmock.h>

namespace fobby {
namespace {

class level_routes : public testing::TestWithParam<int> {};

/// The faults that level 1 (14 and 7 seconds, 5 and 3 jumps) is given for these results of one route.
std::vector<std::string> faults_of(const std::string& text, double seconds, int jumps) {
    const route_file file = parse_routes(text, "test");
    // The record takes whole seconds, cut off: 12.7 is recorded as 12, while the other field keeps
    // the fraction.
    const playthrough outcome{.record = {true, jumps, static_cast<int>(seconds)}, .seconds = seconds};
    std::vector<std::string> faults;
    for (const verdict& row : judge(1, {{&file.routes.front(), outcome}})) {
        // Cutting at the colon drops the details. Without a colon, find gives npos and the whole
        // text stays.
        faults.push_back(row.fault.substr(0, row.fault.find(':')));
    }
    return faults;
}

} // namespace

TEST_P(level_routes, win_every_challenge_and_find_the_model) {
    const int level = GetParam();
    const route_file file = load_routes(level);
    ASSERT_EQ(file.error, "");
    for (const int fps : {30, 60}) {
        // Two frame rates and two seeds make four runs for each level, so a route that works by
        // luck or timing is likely to show.
        for (const std::uint64_t seed : {1, 2}) {
            for (const verdict& row : judge(level, play_all(level, file, {.fps = fps, .seed = seed}))) {
                EXPECT_EQ(row.fault, "") << name_of(row.goal) << " for " << row.players << " at " << fps
                                         << " frames a second, seed " << seed;
            }
        }
    }
}

// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(all, level_routes, testing::Range(1, level_count + 1),
                         [](const auto& each) { return room_name(level_room(each.param - 1)); });

TEST(verdict, faults_a_target_that_is_missed_too_tight_or_too_easy_and_a_goal_without_a_route) {
    using testing::ElementsAre;
    const std::string alone = "route time jumps model";
    const std::string together = "route time jumps\nplayer 2";
    const std::string none = "no route";
    const std::string no_model = "the model is not in the save";
    // The rows are time, jumps and model for one player, then time and jumps for two. Against 14
    // seconds, 12.5 passes, 12.7 is too tight and 8.3 too easy.
    EXPECT_THAT(faults_of(alone, 12.5, 4), ElementsAre("", "", no_model, none, none));
    EXPECT_THAT(faults_of(alone, 12.7, 6), ElementsAre("too tight", "misses the target", no_model, none, none));
    EXPECT_THAT(faults_of(alone, 8.3, 3), ElementsAre("too easy", "too easy", no_model, none, none));
    EXPECT_THAT(faults_of(together, 2, 0), ElementsAre(none, none, none, "", ""));
    EXPECT_THAT(faults_of(together, 6.7, 3), ElementsAre(none, none, none, "too tight", ""));
}

TEST(route_file, is_refused_with_its_line_and_reason) {
    const std::pair<std::string, std::string> cases[] = {
        {"walk 1,2", "a.route:1: 'walk' comes before any route or stretch"},
        {"route speed", "a.route:1: unknown goal 'speed'"},
        {"route time\n\nwalk 1, 2; fly 3,4", "a.route:3: unknown word 'fly'"},
        {"route time\njump 1,2 3", "a.route:2: '3' is no point: write x,y or x,y,z"},
        {"route time\nwait soon", "a.route:2: wait needs a number of seconds"},
        {"route time\npush 1,2", "a.route:2: push needs where the block starts, then where it is to go"},
        {"route time\nplayer 3", "a.route:2: the players are 1 and 2"},
        {"stretch loop\ndo loop", "a.route:2: no stretch 'loop' above this line"},
    };
    for (const auto& [text, error] : cases) {
        const route_file file = parse_routes(text, "a.route");
        EXPECT_EQ(file.error, error);
        EXPECT_TRUE(file.routes.empty());
    }
}

} // namespace fobby
