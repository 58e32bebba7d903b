/*
 * Spins a half-circle profile into a ball about the origin, coloured ring by ring from a palette.
 * The plain orbs differ only in palette; the outlined one joins the lime ball to a larger black
 * shell.
 */
#include "meshes/collectibles/collectibles.h"

#include "meshes/collectibles/outline_shell.h"

#include <array>

namespace fobby {

namespace {

constexpr int segments = 12;
constexpr int stacks = 6;
constexpr double radius = 3;
constexpr double outline_scale = 1.1;

/// One colour for each ring, from the bottom pole to the top one.
using orb_palette = std::array<colour, stacks + 1>;

constexpr orb_palette lime = {rgb(0x5eaf0c), rgb(0x65be0c), rgb(0x6ac80d), rgb(0x70d20d),
                              rgb(0x7ae60f), rgb(0x83f015), rgb(0x8af123)};
constexpr orb_palette olive = {rgb(0x769c25), rgb(0x769c25), rgb(0x7da727), rgb(0x88b52b),
                               rgb(0x94c52e), rgb(0x9ed035), rgb(0x9ed035)};
constexpr orb_palette yellow_green = {rgb(0x849412), rgb(0x849412), rgb(0x99ac15), rgb(0xa7bb17),
                                      rgb(0xbbd21a), rgb(0xcce421), rgb(0xcce421)};

mesh_data ball(const orb_palette& palette) {
    std::vector<lathe_ring> profile;
    for (int i = 0; i <= stacks; ++i) {
        // Steps of 30 degrees from -90 to 90: ring 1, at -60, has radius 1.5 and height about
        // -2.6.
        const double latitude = 180.0 * i / stacks - 90;
        profile.push_back({radius * cos_degrees(latitude), radius * sin_degrees(latitude), palette[i]});
    }
    return lathe_by_wedges(segments, profile);
}

} // namespace

mesh_data build_mod_orb() {
    return ball(lime);
}

mesh_data build_mod_orb_2() {
    return ball(olive);
}

mesh_data build_mod_orb_3() {
    return ball(yellow_green);
}

mesh_data build_mod_orb_outline() {
    const mesh_data orb = build_mod_orb();
    // The ball is centred on the origin, so scaling leaves an even gap of 0.3 all round.
    return joined({orb, outline_shell(transformed(orb, transform().scale(outline_scale)))});
}

} // namespace fobby
