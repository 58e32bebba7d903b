#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour undergrowth = rgb(0x3d4321);
constexpr colour crown_green = rgb(0x2e6028);

struct column {
    vec3 foot;
    vec3 head;
};

/// Three rounded crowns. The first and last columns are alike, so that panels join without a step.
constexpr column columns[] = {
    {{-32, 0, 0}, {-32, 0, 67}},   {{-27, 1, 1}, {-28, 1, 69}},      {{-21, 2, 0}, {-22, 2, 68.5}},
    {{-17, 0, 3}, {-17, 0, 64}},   {{-12, -2, 0}, {-14.33, -2, 68}}, {{-4, -1, 1}, {-6.33, -1, 70}},
    {{0, 1, 0}, {0, 0, 68.5}},     {{2, 2, 2}, {4.67, 2, 64.5}},     {{11, 1, 0}, {9, 1, 68}},
    {{16, -1, 0}, {15, -1, 69.5}}, {{21, -2, 2}, {21, -2, 68}},      {{27, -1, 0}, {27, -2, 64}},
    {{32, 0, 0}, {32, 0, 67}},
};

} // namespace

mesh_data build_mod_tree_wall() {
    mesh_data curtain{primitive_kind::triangle_strip};
    for (const auto& [foot, head] : columns)
        curtain.vertices.insert(curtain.vertices.end(), {{foot, undergrowth}, {head, crown_green}});
    return curtain;
}

} // namespace fobby
