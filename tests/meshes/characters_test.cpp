/*
 * Checks the two characters' figure piece by piece: that cap and body are closed where they should
 * be, that the frames of a blink differ only in the eyes, and that the cap's spots sit properly on
 * the dome. The pieces come from the figure functions and the finished frames from the build
 * functions. The blink test uses the sizes of the pieces to find the eyes within a frame, so it
 * depends on the order in which a frame is put together.
 */
#include "meshes/characters/characters.h"
#include "meshes/characters/figure.h"
#include "meshes/surface_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace fobby {

TEST(figure, the_cap_is_solid_in_spite_of_its_notches_and_the_body_is_open_only_at_the_neck) {
    const cap_pieces cap = figure_cap({});
    // An edge between two pieces finds its partner only when both are in one mesh, so the pieces
    // are joined before edges are counted.
    const mesh_data notched_cap = joined({cap.early_sectors, cap.notches, cap.other_sectors});
    EXPECT_EQ(open_edges(notched_cap), 0);
    EXPECT_GT(enclosed_volume(notched_cap), 0);

    const body_pieces body = figure_body();
    const mesh_data stem = joined({body.near_side, body.rest});
    // The neck's rim accounts for all 14 open edges; one more would be a gap elsewhere.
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
    // In an open frame the eyes follow the near side of the body and the early sectors of the cap.
    // In a blinking frame they come later, with only the spots behind them, hence the count back
    // from the end.
    const std::size_t blinking_eyes_from = open_rest.size() - figure_spots({}).vertices.size();

    for (const auto& [first, second, state] : frames) {
        const mesh_data frame = first();
        const std::size_t eyes_from = state == eye_state::open ? open_eyes_from : blinking_eyes_from;
        const auto [rest, eyes] = eyes_taken_out(frame, eyes_from, figure_eyes(state).vertices.size());
        EXPECT_EQ(positions(rest), positions(open_rest));
        for (std::size_t i = 0; i < rest.size(); ++i) ASSERT_EQ(rest[i].tint, open_rest[i].tint) << i;
        // Half-closed eyes keep the open eyes' positions; closed ones have their own shape.
        if (state != eye_state::closed) {
            EXPECT_EQ(positions(eyes), positions(open_eyes));
        }
        EXPECT_EQ(positions(second().vertices), positions(frame.vertices));
    }
}

namespace {

/// The height of the highest upward face of `shape` over a point, or minus infinity where none is.
double height_over(const mesh_data& shape, vec2 at) {
    double height = -HUGE_VAL;
    for (std::size_t i = 0; i + 2 < shape.vertices.size(); i += 3) {
        const vec3 a = shape.vertices[i].position;
        const vec3 b = shape.vertices[i + 1].position;
        const vec3 c = shape.vertices[i + 2].position;
        // Twice the triangle's area as seen from above, positive when it faces up. The weights
        // below place the point within it: for a (0,0,0), b (2,0,2), c (0,2,0) and the point
        // (1,0), area is 4, to_b 0.5 and to_c 0, so the height is 1.
        const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (area <= 0) continue;
        const double to_b = ((at.x - a.x) * (c.y - a.y) - (c.x - a.x) * (at.y - a.y)) / area;
        const double to_c = ((b.x - a.x) * (at.y - a.y) - (at.x - a.x) * (b.y - a.y)) / area;
        if (to_b < 0 || to_c < 0 || to_b + to_c > 1) continue;
        height = std::max(height, a.z + to_b * (b.z - a.z) + to_c * (c.z - a.z));
    }
    return height;
}

/// Each place once, whichever of its vertices it is.
std::vector<vec3> corners(const contour& line) {
    std::vector<vec3> found;
    for (const vertex& corner : line)
        if (std::ranges::find(found, corner.position) == found.end()) found.push_back(corner.position);
    return found;
}

} // namespace

// A spot's base is open underneath, so any corner of it above the dome would show the cap through a slit.
TEST(figure, each_spot_stands_on_its_place_with_its_base_sunk_into_the_dome) {
    struct place {
        double azimuth;
        double reach;
    };
    constexpr place places[] = {{107.4, 2.85}, {31.9, 2.81}, {-37.8, 2.88}, {-111.5, 2.73}, {179.6, 2.85}};
    constexpr double nearness = 0.06;
    constexpr std::size_t spot_size = 39;
    // The spot's colour must differ from both edge colours, since tint alone sorts the corners
    // into top and base below.
    constexpr cap_palette marked{.spot_edge = rgb(0x000001), .worn_spot_edge = rgb(0x000002), .spot = rgb(0x000003)};
    const cap_pieces cap = figure_cap(marked);
    const mesh_data dome = joined({cap.early_sectors, cap.notches, cap.other_sectors});
    const contour spots = figure_spots(marked).vertices;
    // The slices below rely on 39 vertices a spot, in the order of places; any other total must
    // stop the test first.
    ASSERT_EQ(spots.size(), std::size(places) * spot_size);

    for (std::size_t i = 0; i < std::size(places); ++i) {
        const contour spot(spots.begin() + static_cast<std::ptrdiff_t>(i * spot_size),
                           spots.begin() + static_cast<std::ptrdiff_t>((i + 1) * spot_size));
        contour base;
        contour top;
        for (const vertex& corner : spot) (corner.tint == marked.spot ? top : base).push_back(corner);
        // A base corner with no dome beneath it fails too, as nothing is below minus infinity.
        for (const vec3 corner : corners(base)) EXPECT_LT(corner.z, height_over(dome, vec2(corner))) << i;
        for (const vec3 corner : corners(top)) EXPECT_GT(corner.z, height_over(dome, vec2(corner))) << i;

        // Averaging raw vertices would pull the centre towards corners shared by more triangles.
        const std::vector<vec3> top_corners = corners(top);
        vec2 centre{};
        for (const vec3 corner : top_corners) centre += vec2(corner) / static_cast<double>(top_corners.size());
        EXPECT_LT(point_distance(centre, vec2(polar(places[i].azimuth, places[i].reach))), nearness) << i;
    }
}

} // namespace fobby
