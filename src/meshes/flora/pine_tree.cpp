#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour needles = rgb(0x004000);
constexpr colour deep_shade = rgb(0x001700);
constexpr colour snow = rgb(0xcde4dc);
constexpr colour bark = rgb(0x54362c);

constexpr double tier_height = 11;

/// A corner of the ragged star that every tier is cut to; `reach` goes from 0 in a gap to 1 on the longest bough.
struct star_corner {
    double azimuth;
    double reach;
};

constexpr star_corner star[] = {{8, 0.12},     {47, 1},     {82, 0.15},    {113, 0.74714}, {150, 0},
                                {185, 0.4225}, {218, 0.05}, {250, 0.7357}, {287, 0.1},     {325, 0.9218}};

struct tier_shape {
    /// The middle of the tier's rim.
    vec3 centre;
    double gap_radius;
    double bough_radius;
    /// The wide tiers are staggered; the narrow ones are in line, or the boughs below would pierce them.
    double turn;
    colour underside;
    colour peak = needles;
    /// From the middle of the rim to the middle of the underside.
    vec3 hollow{};
};

constexpr tier_shape tiers[] = {
    {{0, 0, 4}, 7.6655, 11.9647, 180, deep_shade, needles, {0.2, 0, 2.2}},
    {{0.1, 0.1, 6}, 9.3145, 14.3334, 0, black},
    {{-0.15, 0, 10.3}, 7.5498, 11.4871, 108, black},
    {{-0.93, 0, 16}, 4.2117, 7.0677, 180, deep_shade},
    {{-0.93, 0, 21.7}, 2.3662, 4.859, 252, deep_shade, white},
};

contour tier_rim(const tier_shape& shape) {
    contour rim;
    for (const auto& [azimuth, reach] : star)
        rim.push_back(
            {polar(azimuth + shape.turn, std::lerp(shape.gap_radius, shape.bough_radius, reach), shape.centre.z),
             snow});
    return closed(rim);
}

/// A closed shell, laid edge by edge round its rim: the snowy side above the edge, then the underside below it.
mesh_data tier(const tier_shape& shape) {
    const contour rim = tier_rim(shape);
    const vertex peak{shape.centre + vec3(0, 0, tier_height), shape.peak};
    const vertex hollow{shape.centre + shape.hollow, shape.underside};
    mesh_data shell;
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        append(shell, face({rim[i], rim[i + 1], peak}));
        append(shell, face({{rim[i + 1].position, needles}, {rim[i].position, needles}, hollow}));
    }
    return shell;
}

} // namespace

mesh_data build_mod_pine_tree_snow() {
    mesh_data tree = lathe(5, {{2, 0, bark}, {0, 20, black}});
    for (const tier_shape& shape : tiers) append(tree, tier(shape));
    return tree;
}

} // namespace fobby
