/*
 * Builds meshes out of rows of vertices. Point helpers place, tint and order a contour, and
 * builders such as `sheet`, `loft` and `strip` span neighbouring rows with triangles. A triangle
 * list holds three vertices for each triangle, so corners that meet are separate copies, and a
 * change must treat equal positions alike or seams open. Corner order decides which way a triangle
 * faces, so whatever mirrors a shape must also reorder its corners. Pieces come together in
 * `append`, which turns strips and fans into lists first.
 */
#include "meshes/shapes.h"

#include <glm/common.hpp>

#include <algorithm>
#include <string>
#include <utility>

namespace fobby {

namespace {

/// Corners that round to the same point of this grid are the same corner.
constexpr double weld_steps_per_unit = 1024;

void add_triangle(mesh_data& shape, const vertex& a, const vertex& b, const vertex& c) {
    shape.vertices.insert(shape.vertices.end(), {a, b, c});
}

// The rows must be equally long unless one is a single point, which `at` repeats for each step. A
// step splits its quad from lower[i] to upper[i + 1], with one triangle based on each row. A
// single point has no base to offer, so four points under a tip give three triangles.
void add_band(mesh_data& shape, const contour& lower, const contour& upper) {
    const auto at = [](const contour& row, std::size_t place) { return row[std::min(place, row.size() - 1)]; };
    for (std::size_t i = 0; i + 1 < std::max(lower.size(), upper.size()); ++i) {
        if (lower.size() > 1) add_triangle(shape, lower[i], lower[i + 1], at(upper, i + 1));
        if (upper.size() > 1) add_triangle(shape, upper[i + 1], upper[i], at(lower, i));
    }
}

// A greedy walk that compares the two edges that could come next and takes the shorter, a tie
// going to the upper row. When one row runs out, the rest go along the other, so rows of m and n
// points give m + n - 2 stitches. Neither row may be empty.
std::string shortest_stitches(const contour& lower, const contour& upper) {
    const auto gap = [](auto a, auto b) { return point_distance_3d(a->position, b->position); };
    std::string stitches;
    auto low = lower.begin();
    auto high = upper.begin();
    while (low + 1 != lower.end() || high + 1 != upper.end()) {
        const bool along_lower =
            high + 1 == upper.end() || (low + 1 != lower.end() && gap(low + 1, high) < gap(low, high + 1));
        stitches += along_lower ? '_' : '^';
        ++(along_lower ? low : high);
    }
    return stitches;
}

/// The standard distributions differ between libraries, and a rock must be the same rock everywhere.
std::uint32_t scrambled(std::uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7feb352d;
    bits = (bits ^ (bits >> 15)) * 0x846ca68b;
    return bits ^ (bits >> 16);
}

/// Three numbers within -1..1 that depend on nothing but the seed and the place.
vec3 noise_at(vec3 position, std::uint32_t seed) {
    std::uint32_t bits = scrambled(seed + 1);
    // Each axis is folded into the result of the last, so the order of the coordinates counts.
    // Rounding first gives copies of a corner that differ by a hair the same noise: 1.0003 and 1
    // both become 1024.
    for (int axis = 0; axis < 3; ++axis)
        bits = scrambled(bits + static_cast<std::uint32_t>(std::lround(position[axis] * weld_steps_per_unit)));

    vec3 noise{};
    for (int axis = 0; axis < 3; ++axis) {
        // Zero scrambles to zero, so without the added 1 a zero here would repeat and give -1 on
        // each axis.
        bits = scrambled(bits + 1);
        // 2.0 makes the product a double, as doubling in 32 bits would wrap. 0 becomes -1 and
        // UINT32_MAX becomes 1.
        noise[axis] = 2.0 * bits / UINT32_MAX - 1;
    }
    return noise;
}

} // namespace

vec3 polar(double azimuth, double radius, double z) {
    return {radius * cos_degrees(azimuth), radius * sin_degrees(azimuth), z};
}

// The first point is not repeated at the end: six sides give 0, 60 and so on up to 300 degrees
// past the first azimuth. `loft` closes such a loop itself, but `strip` and `sheet` need it
// `closed` beforehand.
contour ring(int sides, double radius, double z, colour tint, double first_azimuth) {
    contour loop;
    for (int i = 0; i < sides; ++i) loop.push_back({polar(first_azimuth + 360.0 * i / sides, radius, z), tint});
    return loop;
}

contour points(const std::vector<vec3>& positions, colour tint) {
    contour line;
    for (const vec3 position : positions) line.push_back({position, tint});
    return line;
}

contour transformed(contour line, const transform& where) {
    for (vertex& point : line) point.position = where.apply(point.position);
    return line;
}

contour painted(contour line, colour tint) {
    for (vertex& point : line) point.tint = tint;
    return line;
}

contour with_alpha(contour line, double alpha) {
    for (vertex& point : line) point.alpha = alpha;
    return line;
}

contour reversed(contour line) {
    std::ranges::reverse(line);
    return line;
}

contour closed(contour loop) {
    loop.push_back(loop.front());
    return loop;
}

mesh_data face(const contour& corners) {
    return as_triangle_list({primitive_kind::triangle_fan, corners});
}

mesh_data faces(const contour& corners, std::initializer_list<std::initializer_list<int>> polygons) {
    mesh_data shape;
    for (const auto& polygon : polygons) {
        contour chosen;
        for (const int place : polygon) chosen.push_back(corners[place]);
        append(shape, face(chosen));
    }
    return shape;
}

mesh_data sheet(const std::vector<contour>& rows) {
    mesh_data shape;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) add_band(shape, rows[i], rows[i + 1]);
    return shape;
}

// Each mark moves one row on by a point, and the triangle takes in the point moved to, so a row of
// n points allows at most n - 1 of its marks. Rows of 3 and 2 with "_^_" give L0 L1 U0, L1 U1 U0
// and L1 L2 U1.
mesh_data stitched(const contour& lower, const contour& upper, std::string_view stitches) {
    mesh_data shape;
    auto low = lower.begin();
    auto high = upper.begin();
    for (const char stitch : stitches) {
        auto& moving = stitch == '_' ? low : high;
        add_triangle(shape, *low, moving[1], *high);
        ++moving;
    }
    return shape;
}

mesh_data stitched(const contour& lower, const contour& upper) {
    return stitched(lower, upper, shortest_stitches(lower, upper));
}

// Takes open loops and repeats each first point, without which the last side of the tube would be
// left out. Single points stay single so that `add_band` fans to them.
mesh_data loft(std::vector<contour> loops) {
    for (contour& loop : loops)
        if (loop.size() > 1) loop = closed(std::move(loop));
    return sheet(loops);
}

mesh_data cap(const contour& loop, const vertex& apex) {
    return loft({loop, {apex}});
}

mesh_data lathe(int sides, const std::vector<lathe_ring>& profile, double first_azimuth) {
    std::vector<contour> loops;
    loops.reserve(profile.size());
    for (const auto& [radius, z, tint, alpha] : profile)
        loops.push_back(with_alpha(ring(radius == 0 ? 1 : sides, radius, z, tint, first_azimuth), alpha));
    return loft(std::move(loops));
}

mesh_data lathe_by_wedges(int sides, const std::vector<lathe_ring>& profile, double first_azimuth) {
    std::vector<contour> loops;
    loops.reserve(profile.size());
    for (const auto& [radius, z, tint, alpha] : profile) {
        const contour loop = with_alpha(ring(radius == 0 ? 1 : sides, radius, z, tint, first_azimuth), alpha);
        loops.push_back(radius == 0 ? loop : closed(loop));
    }
    const auto at = [](const contour& loop, int place) { return loop[loop.size() == 1 ? 0 : place]; };

    mesh_data shape;
    for (int k = 0; k < sides; ++k) {
        for (std::size_t i = 0; i < loops.size(); ++i) {
            const contour& loop = loops[i];
            if (loop.size() == 1) continue;
            // These two triangles match those of `add_band`, only in another order. The loops are
            // closed, so k + 1 is still a valid place in the last wedge.
            if (i + 1 < loops.size()) add_triangle(shape, loop[k], loop[k + 1], at(loops[i + 1], k + 1));
            if (i > 0) add_triangle(shape, loop[k + 1], loop[k], at(loops[i - 1], k));
        }
    }
    return shape;
}

// Four stacks give rings at 0, 45, 90, 135 and 180 degrees with eight sides each. The ends count
// as poles only where the radius comes out as exactly 0.
mesh_data globe(double radius, int stacks, colour tint) {
    std::vector<lathe_ring> profile;
    for (int i = 0; i <= stacks; ++i) {
        const double angle = 180.0 * i / stacks;
        profile.push_back({radius * sin_degrees(angle), -radius * cos_degrees(angle), tint});
    }
    return lathe_by_wedges(2 * stacks, profile);
}

// The upper point leads each pair, which gives the same facing and the same diagonals as `sheet`.
// The upper row must be at least as long as the lower.
mesh_data strip(const contour& lower, const contour& upper) {
    mesh_data shape{primitive_kind::triangle_strip};
    for (std::size_t i = 0; i < lower.size(); ++i) shape.vertices.insert(shape.vertices.end(), {upper[i], lower[i]});
    return shape;
}

mesh_data fan(const vertex& centre, const contour& rim) {
    mesh_data shape{primitive_kind::triangle_fan, {centre}};
    shape.vertices.insert(shape.vertices.end(), rim.begin(), rim.end());
    return shape;
}

mesh_data as_triangle_list(const mesh_data& shape) {
    if (shape.kind == primitive_kind::triangle_list) return shape;

    mesh_data list;
    const contour& at = shape.vertices;
    // In a strip every other triangle winds the opposite way, so odd places swap their first two
    // corners: 0 1 2, then 2 1 3. Fewer than three vertices give an empty list.
    for (std::size_t i = 2; i < at.size(); ++i) {
        if (shape.kind == primitive_kind::triangle_fan)
            add_triangle(list, at[0], at[i - 1], at[i]);
        else
            add_triangle(list, at[i - 2 + i % 2], at[i - 1 - i % 2], at[i]);
    }
    return list;
}

// `whole` must already be a triangle list. `added` is a copy, so a shape can be appended to
// itself.
void append(mesh_data& whole, const mesh_data& piece, const transform& where) {
    const mesh_data added = transformed(as_triangle_list(piece), where);
    whole.vertices.insert(whole.vertices.end(), added.vertices.begin(), added.vertices.end());
}

mesh_data joined(std::initializer_list<mesh_data> pieces) {
    mesh_data whole;
    for (const mesh_data& piece : pieces) append(whole, piece);
    return whole;
}

mesh_data repeated_around(const mesh_data& piece, int count) {
    mesh_data whole;
    for (int i = 0; i < count; ++i) append(whole, piece, transform().turn_z(-360.0 * i / count));
    return whole;
}

mesh_data transformed(mesh_data shape, const transform& where) {
    shape.vertices = transformed(std::move(shape.vertices), where);
    // Mirroring reverses the winding of each triangle, which would leave the shape facing inward.
    if (where.mirrors()) return inside_out(std::move(shape));
    return shape;
}

mesh_data inside_out(mesh_data shape) {
    contour& at = shape.vertices;
    if (shape.kind == primitive_kind::triangle_list) {
        for (std::size_t i = 2; i < at.size(); i += 3) std::swap(at[i - 1], at[i]);
    } else if (shape.kind == primitive_kind::triangle_fan) {
        std::reverse(at.begin() + 1, at.end());
    } else if (at.size() % 2 == 1) {
        // With an odd count, reading backward flips each triangle. With an even count the strip's
        // alternation cancels that and the facing would not change.
        std::ranges::reverse(at);
    } else {
        // Swapping within pairs flips the facing but moves the diagonals: 0 1 2 3 is split along
        // 1-2, and 1 0 3 2 along 0-3.
        for (std::size_t i = 1; i < at.size(); i += 2) std::swap(at[i - 1], at[i]);
    }
    return shape;
}

mesh_data mirrored_across_y(mesh_data shape) {
    contour& at = shape.vertices;
    for (vertex& corner : at) corner.position.y = -corner.position.y;
    // Triangle a b c becomes b a c, which faces as the a c b of `inside_out` does but starts from
    // another corner.
    for (std::size_t i = 0; i + 2 < at.size(); i += 3) std::swap(at[i], at[i + 1]);
    return shape;
}

mesh_data painted(mesh_data shape, colour tint) {
    return {shape.kind, painted(std::move(shape.vertices), tint)};
}

mesh_data painted(mesh_data shape, const std::function<colour(vec3)>& tint_at) {
    for (vertex& corner : shape.vertices) corner.tint = tint_at(corner.position);
    return shape;
}

// Tints must match exactly and the first fitting swap wins. Each corner changes at most once, so a
// pair of opposite swaps exchanges two colours.
mesh_data recoloured(mesh_data shape, const std::vector<colour_swap>& swaps) {
    for (vertex& corner : shape.vertices) {
        const auto swap = std::ranges::find(swaps, corner.tint, &colour_swap::from);
        if (swap != swaps.end()) corner.tint = swap->to;
    }
    return shape;
}

mesh_data with_alpha(mesh_data shape, double alpha) {
    return {shape.kind, with_alpha(std::move(shape.vertices), alpha)};
}

mesh_data roughened(mesh_data shape, std::uint32_t seed, vec3 reach) {
    // The noise is read from the place before the move, so copies of a corner shift together. A
    // reach of 0.75 and noise of -0.5 shift it by -0.375.
    for (vertex& corner : shape.vertices) corner.position += reach * noise_at(corner.position, seed);
    return shape;
}

mesh_data fitted(mesh_data shape, const bounding_box& target) {
    const auto [low, high] = bounds(shape);
    for (vertex& corner : shape.vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            const double size = high[axis] - low[axis];
            // An axis without extent would divide by zero, so its corners all go to the target's
            // low side. Otherwise 1 within -11..13 has share 0.5 and lands on 12 in 0..24.
            const double share = size > 0 ? (corner.position[axis] - low[axis]) / size : 0;
            corner.position[axis] = std::lerp(target.low[axis], target.high[axis], share);
        }
    }
    return shape;
}

bounding_box bounds(const mesh_data& shape) {
    if (shape.vertices.empty()) return {};

    // Starting from a real corner keeps the origin out of the box of a shape that lies away from
    // it.
    bounding_box box{shape.vertices[0].position, shape.vertices[0].position};
    for (const vertex& corner : shape.vertices)
        box = {glm::min(box.low, corner.position), glm::max(box.high, corner.position)};
    return box;
}

} // namespace fobby
