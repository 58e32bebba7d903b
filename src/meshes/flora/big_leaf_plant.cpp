#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour green = rgb(0x22955f);
constexpr colour dark_green = rgb(0x186b44);
constexpr colour olive = rgb(0x627649);
constexpr colour dark_olive = rgb(0x465434);

constexpr vec3 rib_end{25.5, 0, 14.5};
constexpr vec3 tip_lobe{22, 4.5, 12.7}; // where the +y margin turns in to the tip

/// A cut through the stalk or the midrib, from the foot on: its flat top, and the way from there to the ridge below.
struct rib_cut {
    double x;
    double z;
    colour tint;
    vec3 to_ridge = {0, 0, -0.5};
};

constexpr rib_cut rib_cuts[] = {
    {0, 0, dark_olive, {1, 0, 0}},
    {4.5, 8.5, olive, {0.5, 0, -0.5}},
    {11, 15.5, green},
    {16.5, 17.5, green},
    {21, 17, green},
};

/// The stalk and the midrib are one slender prism along these three lines, which all end at the midrib's end.
struct rib_lines {
    contour left_edge; // of the flat top, at -y
    contour right_edge;
    contour ridge;
};

rib_lines rib() {
    rib_lines lines;
    for (const auto& [x, z, tint, to_ridge] : rib_cuts) {
        lines.left_edge.push_back({{x, -0.5, z}, tint});
        lines.right_edge.push_back({{x, 0.5, z}, tint});
        lines.ridge.push_back({vec3(x, 0, z) + to_ridge, tint});
    }
    return lines;
}

mesh_data mirrored(const mesh_data& half) {
    return transformed(half, transform().scale(1, -1, 1));
}

/// A long face of the prism between two of its lines, closed by a point at the midrib's end.
mesh_data rib_face(const contour& from, const contour& to) {
    return joined({sheet({from, to}), face({from.back(), {rib_end, green}, to.back()})});
}

/// The +y half without its tip: three lobes that hang from the midrib's edge.
mesh_data half_blade() {
    const contour rib = points({{11, 0.5, 15.5}, {16.5, 0.5, 17.5}, {21, 0.5, 17}, rib_end}, green);
    const vertex deep_notch{{15, 5, 15}, dark_green};
    const vertex shallow_notch{{21, 3, 15.3}, dark_green};
    const vertex swell{{18, 4.5, 15.5}, dark_green};
    const contour base_lobe = points({{13.5, 8.5, 11.5}, {9.5, 7, 10.5}, {9.5, 3.5, 13.5}}, dark_green);
    const contour middle_lobe = points({{21, 5, 13}, {14.5, 8.5, 12}}, dark_green);
    return joined({
        fan(deep_notch, {base_lobe[0], base_lobe[1], base_lobe[2], rib[0], rib[1]}),
        cap({middle_lobe[0], middle_lobe[1], deep_notch, rib[1], shallow_notch}, swell),
        fan(shallow_notch, {rib[1], rib[2], rib[3], {tip_lobe, dark_green}}),
    });
}

} // namespace

mesh_data build_mod_big_leaf_plant() {
    const rib_lines lines = rib();
    const mesh_data lobes = half_blade();
    const mesh_data tip = face({{rib_end, green}, {{27, 0, 10}, green}, {tip_lobe, dark_green}});
    const mesh_data right_underside = rib_face(lines.right_edge, lines.ridge);
    return joined({rib_face(lines.left_edge, lines.right_edge), mirrored(lobes), lobes, tip, mirrored(tip),
                   right_underside, mirrored(right_underside)});
}

} // namespace fobby
