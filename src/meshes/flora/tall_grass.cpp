#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr colour light_green = rgb(0x598a48);
constexpr colour mid_green = rgb(0x507b40);
constexpr colour root_green = rgb(0x466b38);
constexpr colour glint_green = rgb(0x578545);
constexpr colour frost = rgb(0xbdd8b4);
constexpr colour snow = rgb(0xeff8f4);

constexpr int blade_count = 5;
constexpr double first_blade_direction = 320.5;
constexpr double blade_spacing = 70; // degrees
constexpr double thickness = 0.4;

/// A cut across a blade that points along +x.
struct section {
    double reach;
    double height;
    double width;
    /// How far the middle of the cut lies toward the south edge.
    double off_centre = 0;
};

/// The tip bends a hair toward the north edge.
constexpr section sections[] = {{0.06, 0, 3},
                                {3.95, 4.5, 3},
                                {6.01, 6, 3},
                                {7.52, 6.3, 2.98},
                                {8.85, 5.8, 3},
                                {10.33, 5, 2.08},
                                {11.76365, 3, 0, -0.00155}};
constexpr int section_count = std::size(sections);

/// One of a blade's two edges, section by section from the root.
struct edge_look {
    colour top[section_count];
    colour bottom[section_count];
    /// How far the top is drawn in, which leaves a green rim around the snow.
    double inset[section_count]{};
};

constexpr edge_look green_edge{
    .top = {root_green, light_green, light_green, light_green, light_green, light_green, mid_green},
    .bottom = {root_green, mid_green, mid_green, mid_green, mid_green, mid_green, mid_green},
};

constexpr edge_look snowy_edge(double crest_inset) {
    return {
        .top = {root_green, light_green, frost, snow, frost, light_green, mid_green},
        .bottom = {root_green, light_green, light_green, light_green, light_green, light_green, mid_green},
        .inset = {0, 0.14, crest_inset, crest_inset, crest_inset, 0.14, 0},
    };
}

struct edge_lines {
    contour top;
    contour bottom;
};

/// `side` is 1 for the south edge and -1 for the north one.
edge_lines edge(const edge_look& look, int side) {
    edge_lines lines;
    for (int i = 0; i < section_count; ++i) {
        const auto [reach, height, width, off_centre] = sections[i];
        lines.top.push_back({{reach, off_centre + side * (width / 2 - look.inset[i]), height}, look.top[i]});
        lines.bottom.push_back({{reach, off_centre + side * width / 2, height - thickness}, look.bottom[i]});
    }
    return lines;
}

/// An arch with a top and two walls, open underneath. The top is cut the same way whether or not snow narrows it, so
/// that the snowy tuft stays the green one corner for corner.
mesh_data blade(const edge_lines& north, const edge_lines& south) {
    const contour south_short_of_tip(south.top.begin(), south.top.end() - 1);
    const mesh_data top = stitched(north.top, south_short_of_tip, "^_^_^_^_^__");
    const mesh_data north_wall = stitched(north.bottom, north.top, "_^^_^_^_^_^_");
    const mesh_data south_wall = stitched(south.top, south.bottom, "^_^_^_^__^_^");
    return joined({top, south_wall, north_wall});
}

mesh_data tuft(const edge_look& south, const edge_look& north) {
    const mesh_data one = blade(edge(north, -1), edge(south, 1));
    mesh_data all;
    for (int i = 0; i < blade_count; ++i)
        append(all, one, transform().turn_z(first_blade_direction + blade_spacing * i));
    return all;
}

} // namespace

mesh_data build_mod_tall_grass() {
    edge_look glinting_edge = green_edge;
    glinting_edge.bottom[4] = glint_green;
    return tuft(green_edge, glinting_edge);
}

mesh_data build_mod_tall_grass_snow() {
    return tuft(snowy_edge(0.36), snowy_edge(0.42));
}

} // namespace fobby
