#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour green = rgb(0x22955f);
constexpr colour dark_green = rgb(0x186b44);
constexpr colour olive = rgb(0x627649);
constexpr colour dark_olive = rgb(0x465434);

constexpr vec3 rib_end{25.5, 0, 14.5};

/// A cut through the stalk or the midrib: flat on top, with a ridge underneath.
contour rib_section(double x, double z, colour tint, vec3 to_ridge = {0, 0, -0.5}) {
    return points({{x, 0.5, z}, {x, -0.5, z}, vec3(x, 0, z) + to_ridge}, tint);
}

mesh_data stalk_and_midrib() {
    return loft({
        rib_section(0, 0, dark_olive, {1, 0, 0}),
        rib_section(4.5, 8.5, olive, {0.5, 0, -0.5}),
        rib_section(11, 15.5, green),
        rib_section(16.5, 17.5, green),
        rib_section(21, 17, green),
        {{rib_end, green}},
    });
}

/// The +y half: three lobes that hang from the midrib's edge.
mesh_data half_blade() {
    const contour rib = points({{11, 0.5, 15.5}, {16.5, 0.5, 17.5}, {21, 0.5, 17}, rib_end}, green);
    const vertex tip{{27, 0, 10}, green};
    const vertex deep_notch{{15, 5, 15}, dark_green};
    const vertex shallow_notch{{21, 3, 15.3}, dark_green};
    const vertex swell{{18, 4.5, 15.5}, dark_green};
    const contour base_lobe = points({{13.5, 8.5, 11.5}, {9.5, 7, 10.5}, {9.5, 3.5, 13.5}}, dark_green);
    const contour middle_lobe = points({{21, 5, 13}, {14.5, 8.5, 12}}, dark_green);
    const vertex tip_lobe{{22, 4.5, 12.7}, dark_green};
    return joined({
        fan(deep_notch, {base_lobe[0], base_lobe[1], base_lobe[2], rib[0], rib[1]}),
        cap({middle_lobe[0], middle_lobe[1], deep_notch, rib[1], shallow_notch}, swell),
        fan(shallow_notch, {rib[1], rib[2], rib[3], tip_lobe}),
        face({rib[3], tip, tip_lobe}),
    });
}

} // namespace

mesh_data build_mod_big_leaf_plant() {
    return joined({stalk_and_midrib(), with_other_half(half_blade())});
}

} // namespace fobby
