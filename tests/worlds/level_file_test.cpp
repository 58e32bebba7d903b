/*
 * Hands level texts to `read_level` and checks the fault that comes back, without entering a level
 * or building an object. `fault_of` folds success and failure into one `level_fault`, so that both
 * can be compared in the same way. Most cases append a single bad entry to a text that is
 * otherwise accepted, which leaves that entry as the only possible cause.
 */
#include "worlds/level_file.h"

#include <gmock/gmock.h>

namespace fobby {
namespace {

using testing::HasSubstr;

// Level numbers that stand for the settings the cases need: a grass level without rain, one whose
// catalogue entry has no hidden model, and a snow level.
constexpr int summer = 1;
constexpr int without_model = 2;
constexpr int winter = 9;

// The least that is accepted. It takes up three lines and ends with a line break, and the line
// numbers expected below count on both.
const std::string smallest = "size = [800, 600]\n"
                             "player = [{ x = 100, y = 300 }]\n"
                             "orb = [{ x = 300, y = 300 }]\n";

level_fault fault_of(const std::string& text, int level_number = summer) {
    const auto read = read_level(text, level_catalogue(level_number - 1));
    return std::holds_alternative<level_fault>(read) ? std::get<level_fault>(read) : level_fault{0, "accepted"};
}

TEST(level_file, a_bad_entry_is_refused_with_its_line_and_the_reason) {
    const struct {
        std::string entry;
        std::string reason;
        // Only the entries that depend on the kind of level need to name one.
        int level_number = summer;
    } cases[] = {
        {"platform = [{ x = 1, y = }]", "Error while parsing"},
        {"platfrom = [{ x = 1, y = 1 }]", R"("platfrom" is no kind)"},
        {"platform = { x = 1, y = 1 }", "must be a list"},
        {"platform = [4]", "must list only tables"},
        {"platform = [{ x = 1 }]", R"("y" is missing)"},
        {"platform = [{ x = 1, y = 1, colour = 2 }]", R"("colour" is no field of platform)"},
        {"platform = [{ x = 1, y = 1, height = 2 }]", R"("height" is no field of platform)"},
        {"platform = [{ x = 1, y = 'far' }]", "must be a number"},
        {"platform = [{ x = nan, y = 1 }]", "must be from -2000 to 10000"},
        {"platform = [{ x = 1, y = 1, x_scale = 0 }]", "must be from 0.01 to 600"},
        {"platform = [{ x = 1, y = 1, z = 40 }]", "needs a z2 above its z"},
        {"ice = [{ x = 1, y = 1, top_down = 0.5 }]", "must be true or false"},
        {"moving_platform = [{ x = 1, y = 1, x_max = 90 }]", "needs both ends of its range"},
        {"moving_platform = [{ x = 1, y = 1, x_min = 90, x_max = 10 }]", "the lesser as the minimum"},
        {"moving_platform = [{ x = 1, y = 1, y_min = 9, y_max = 9 }]", "the lesser as the minimum"},
        {"teleporter = [{ x = 1, y = 1, teleport_id = '#37eb0g' }]", "must be a colour"},
        {"teleporter = [{ x = 1, y = 1, teleport_id = 1 }, { x = 9, y = 9, teleport_id = 2 }]", "exactly one partner"},
        {"teleporter = [{ x = 1, y = 1 }, { x = 5, y = 5 }, { x = 9, y = 9 }]", "exactly one partner"},
        {"player = [{ x = 1, y = 1, player = 2 }, { x = 9, y = 9, player = 2 }]", "shares its number"},
        {"hidden_model = [{ x = 1, y = 1 }, { x = 9, y = 9 }]", "is not the only one"},
        {"hidden_model = [{ x = 1, y = 1 }]", "hides none", without_model},
        {"butterfly = [{ x = 1, y = 1 }]", "needs a butterfly_path"},
        {"butterfly_path = [[1, 1], [1, 1], [1, 1]]", "the same point twice"},
        {"postcard = { eye = [1, 1], target = [9, 9, 0] }", "must be given as [x, y, z]"},
        {"postcard = { eye = [1, 1, 50], target = [1, 1, 0] }", "straight up or down"},
        {"bush = [{ x = 1, y = 1 }]", "cannot be drawn in a snow level", winter},
        {"snow_wall = [{ x = 1, y = 1 }]", "cannot be drawn in a grass level"},
        {"snow_fall = [{}]", "cannot be drawn in a grass level"},
        {"snow_fall = [{ spawned_object = 'rain_drop' }]", "without rain"},
        {"snow_fall = [{ spawned_object = 'hail' }]", R"(must be "snow_flake")"},
        {"grass_wall = [{ from = [1, 1], to = [1, 1] }]", "no length"},
        {"grass_wall = [{ from = [1, 1], to = [90, 1], angle = 4 }]", "laid along a line"},
        {"grass_wall = [{ around = [[1, 1], [90, 1]] }]", "at least 3 points"},
        {"scatter = [{ kind = 'orb', count = 3, x = 1, y = 1, radius = 9 }]", "must name a prop"},
        {"scatter = [{ kind = 'bush', count = 3, x = 1, y = 1 }]", R"("radius" is missing)"},
        {"scatter = [{ kind = 'dirt', count = 3, x = 1, y = 1, radius = 9, tilt = [1, 2] }]", "is no field of dirt"},
        {"scatter = [{ kind = 'vine', count = 3, x = 1, y = 1, radius = 9 }]", "in a snow level", winter},
    };
    const std::string opening = smallest + "[group]\n";
    for (const auto& [entry, reason, level_number] : cases) {
        const level_fault fault = fault_of(opening + entry, level_number);
        EXPECT_EQ(fault.line, 5) << entry;
        // A part of the reason is enough, so the wording around it may change freely.
        EXPECT_THAT(fault.reason, HasSubstr(reason)) << entry;
    }
}

// The z must lie below the top that the kind would have anyway. For the rock that top is above 20
// but not above 24, so 20 is accepted and 24 is refused. The height wall's top is above 50, so a
// single limit shared by both kinds would fail here.
TEST(level_file, a_raised_solid_without_a_top_has_its_own_kind_s_usual_one) {
    const std::string opening = smallest + "[group]\n";
    EXPECT_EQ(fault_of(opening + "crumbling_rock = [{ x = 1, y = 1, z = 20 }]").reason, "accepted");
    EXPECT_EQ(fault_of(opening + "height_wall = [{ x = 1, y = 1, z = 50 }]").reason, "accepted");
    EXPECT_THAT(fault_of(opening + "crumbling_rock = [{ x = 1, y = 1, z = 24 }]").reason, HasSubstr("needs a z2"));
}

// Beyond the empty text and the bad height, each case leaves out just one of the three things, so
// the reason can name only that one.
TEST(level_file, a_level_needs_a_size_a_player_and_an_orb) {
    EXPECT_EQ(fault_of(smallest).reason, "accepted");
    EXPECT_EQ(fault_of("").reason, R"("size" is missing)");
    EXPECT_THAT(fault_of("size = [800, 0]").reason, HasSubstr("from 64 to 8192"));
    EXPECT_THAT(fault_of("size = [800, 600]\norb = [{ x = 1, y = 1 }]").reason, HasSubstr("no player 1"));
    EXPECT_THAT(fault_of("size = [800, 600]\nplayer = [{ x = 1, y = 1 }]").reason, HasSubstr("no orb"));
}

TEST(level_file, of_several_faults_the_first_in_the_file_is_told) {
    EXPECT_EQ(fault_of(smallest + "[valley]\nyeti = []\n[alp]\ngoat = []").line, 5);
}

} // namespace
} // namespace fobby
