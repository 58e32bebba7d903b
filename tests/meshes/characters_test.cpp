#include "meshes/characters/characters.h"
#include "meshes/characters/figure.h"
#include "meshes/surface_checks.h"

#include <gtest/gtest.h>

#include <vector>

namespace fobby {

TEST(figure, the_cap_is_solid_in_spite_of_its_notches_and_the_body_is_open_only_at_the_neck) {
    const cap_pieces cap = figure_cap({});
    const mesh_data notched_cap = joined({cap.early_sectors, cap.notches, cap.other_sectors});
    EXPECT_EQ(open_edges(notched_cap), 0);
    EXPECT_GT(enclosed_volume(notched_cap), 0);

    const body_pieces body = figure_body();
    const mesh_data stem = joined({body.near_side, body.rest});
    EXPECT_EQ(open_edges(stem), 14);
    EXPECT_GT(enclosed_volume(stem), 0);
}

namespace {

std::vector<vec3> positions(const contour& line) {
    std::vector<vec3> at;
    for (const vertex& corner : line) at.push_back(corner.position);
    return at;
}

/// The frame without its eyes, and the eyes, which begin at `eyes_from`.
std::pair<contour, contour> eyes_taken_out(const mesh_data& frame, std::size_t eyes_from, std::size_t eyes_size) {
    const auto eyes = frame.vertices.begin() + static_cast<std::ptrdiff_t>(eyes_from);
    const auto after_eyes = eyes + static_cast<std::ptrdiff_t>(eyes_size);
    contour rest(frame.vertices.begin(), eyes);
    rest.insert(rest.end(), after_eyes, frame.vertices.end());
    return {rest, contour(eyes, after_eyes)};
}

} // namespace

// A blink must not shift any of the figure but its eyes, and the two players must be one figure.
TEST(figure, a_blink_only_moves_the_eyes_after_the_body_and_cap) {
    struct frame_pair {
        mesh_data (*first)();
        mesh_data (*second)();
        eye_state eyes;
    };
    const frame_pair frames[] = {
        {build_mod_fobby, build_mod_fubbly, eye_state::open},
        {build_mod_fobby_blink_1, build_mod_fubbly_blink_1, eye_state::half_closed},
        {build_mod_fobby_blink_2, build_mod_fubbly_blink_2, eye_state::closed},
    };
    const std::size_t open_eyes_from =
        figure_body().near_side.vertices.size() + figure_cap({}).early_sectors.vertices.size();
    const auto [open_rest, open_eyes] =
        eyes_taken_out(build_mod_fobby(), open_eyes_from, figure_eyes(eye_state::open).vertices.size());
    const std::size_t blinking_eyes_from = open_rest.size() - figure_spots({}).vertices.size();

    for (const auto& [first, second, state] : frames) {
        const mesh_data frame = first();
        const std::size_t eyes_from = state == eye_state::open ? open_eyes_from : blinking_eyes_from;
        const auto [rest, eyes] = eyes_taken_out(frame, eyes_from, figure_eyes(state).vertices.size());
        EXPECT_EQ(positions(rest), positions(open_rest));
        for (std::size_t i = 0; i < rest.size(); ++i) ASSERT_EQ(rest[i].tint, open_rest[i].tint) << i;
        if (state != eye_state::closed) {
            EXPECT_EQ(positions(eyes), positions(open_eyes));
        }
        EXPECT_EQ(positions(second().vertices), positions(frame.vertices));
    }
}

} // namespace fobby
