#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

#include <span>

namespace fobby {

namespace {

constexpr colour underside = rgb(0x592d00);
constexpr colour low_flank = rgb(0x804000);
constexpr colour high_flank = rgb(0x9b4e00);
constexpr colour top_line = rgb(0xae5700);
constexpr colour cut_rim = rgb(0xdfaf20);
constexpr colour bough_heart = rgb(0xa88417);
constexpr colour twig_heart = rgb(0xc69b1c);

/// Once round from the lowest corner.
constexpr colour bough_bark[] = {underside, underside,  low_flank, high_flank,
                                 top_line,  high_flank, low_flank, underside};
constexpr colour twig_bark[] = {underside, low_flank, top_line, top_line, low_flank};

/// An oval cut through the wood, with the steps from its centre to its top and to its side.
struct section {
    vec3 centre;
    vec3 up;
    vec3 side;
};

constexpr section bough[] = {
    {{0, 0, 0}, {-1.3339, 0, 3.6948}, {0, 3.9, 0}},
    {{23.1, 2, 11.02}, {-0.75, 0, 2.5}, {0.15, 2.65, 0}},
    {{32.49, 0, 12.44}, {-0.8, -0.1, 2.2}, {-0.25, 2.35, 0}},
    {{42.49, 4.46, 18.33}, {-2.7053, -0.85, 0.6679}, {-0.55, 1.5, 0}},
};

constexpr section twig[] = {
    {{28.5, 2.36, 12.7}, {-0.15, -0.25, 0.95}, {-0.85, 0.5, 0}},
    {{30.96, 6.23, 14.07}, {-0.15, 0, 0.85}, {-0.65, 0.8975, 0}},
};

contour bark_ring(const section& cut, std::span<const colour> bark) {
    contour loop;
    for (const colour tint : bark) {
        const double angle = 360.0 * loop.size() / bark.size();
        loop.push_back({cut.centre - cut.up * cos_degrees(angle) + cut.side * sin_degrees(angle), tint});
    }
    return loop;
}

/// Open at its base and sawn off at its end.
mesh_data limb(std::span<const section> sections, std::span<const colour> bark, colour heart) {
    std::vector<contour> rings;
    for (const section& cut : sections) rings.push_back(bark_ring(cut, bark));
    return joined({loft(rings), cap(painted(rings.back(), cut_rim), {sections.back().centre, heart})});
}

} // namespace

mesh_data build_mod_tree_branch() {
    return joined({limb(bough, bough_bark, bough_heart), limb(twig, twig_bark, twig_heart)});
}

} // namespace fobby
