/*
 * Builds the panels of a platform, bare and under snow. The upright ones all come from west_side,
 * which turns a flat panel on end and tints it, and the rest of them are mirrored or turned from
 * that, so that a change there reaches all four. The snowy bottom and sides are the bare ones with
 * their tints exchanged; only the snowy top has a shape of its own.
 */
#include "meshes/terrain/block_outline.h"
#include "meshes/terrain/terrain.h"

// A platform is a box under six panels, each one unit thick, which its drawer stretches over the box's faces.

namespace fobby {

namespace {

constexpr colour light_earth = rgb(0x9a833a);
constexpr colour rim_earth = rgb(0x826d31);
constexpr colour face_earth = rgb(0x957d37);
constexpr colour lower_face_earth = rgb(0x73612b);
constexpr colour dark_earth = rgb(0x5f5023);
constexpr colour underside_earth = rgb(0x433818);

constexpr colour frozen_light_earth = rgb(0x8b7749);
constexpr colour frozen_lower_face_earth = rgb(0x74633d);
constexpr colour frozen_dark_earth = rgb(0x615332);
constexpr colour frozen_underside = rgb(0x4e4227);

constexpr colour snow_grey = rgb(0xc1cfd0);
constexpr colour snow_white = rgb(0xd1ddde);
constexpr colour snow_rim = rgb(0xc2dada);
constexpr colour snow_shadow = rgb(0x8db8b8);

/// Not quite square, so that a block looks dug rather than sawn.
contour bevel_outline(double z, colour tint) {
    return points({{1.35, 1.2, z}, {14.95, 0.95, z}, {15.4, 14.95, z}, {0.85, 14.7, z}}, tint);
}

// In the stitches `_` steps along the base and `^` along the outer face, one triangle for each
// step. Both closed loops have four edges, so the string needs four of each sign. A pair `_^` or
// `^_` fills one bevel and decides which way its diagonal runs.
mesh_data panel(colour base, colour outer, std::string_view bevel_stitches) {
    const contour outer_face = bevel_outline(1, outer);
    return joined({face(outer_face), stitched(closed(block_outline(0, base)), closed(outer_face), bevel_stitches)});
}

/// Its two upright bevels are cut as mirror images, so that both ends of a wall are shaded alike.
mesh_data west_side(colour lower_outer) {
    // The panel starts out white because a corner's tint depends on where the turn has put it.
    // Corners of the outer face have x below 0, and a height of 8 parts upper from lower: an outer
    // corner at 14.95 becomes face_earth, one at 1.35 lower_outer.
    return painted(transformed(panel(white, white, "_^_^^__^"), transform().turn_y(90)), [=](vec3 at) {
        const bool outer = at.x < 0;
        if (at.z > 8) return outer ? face_earth : light_earth;
        return outer ? lower_outer : dark_earth;
    });
}

mesh_data frozen(mesh_data earth) {
    // Tints are matched by their exact value, so one that is added to the bottom or the sides
    // needs its own pair here. Both face_earth and light_earth turn into frozen_light_earth.
    return recoloured(std::move(earth), {{underside_earth, frozen_underside},
                                         {dark_earth, frozen_dark_earth},
                                         {lower_face_earth, frozen_lower_face_earth},
                                         {face_earth, frozen_light_earth},
                                         {light_earth, frozen_light_earth}});
}

/// The snow that droops from the flat's edge between two of its corners.
mesh_data snow_lip(const vertex& from, const vertex& to, block_edge edge) {
    contour corners = transformed(contour{{{4.2, 0.6, 0.75}, snow_rim},
                                          {{8, 0.69, 0.75}, snow_rim},
                                          {{11.9, 0.62, 0.75}, snow_rim},
                                          {{2, 0.5, 0.66}, snow_shadow},
                                          {{6.1, 0.3, 0.42}, snow_shadow},
                                          {{10, 0.32, 0.42}, snow_shadow},
                                          {{14, 0.42, 0.66}, snow_shadow}},
                                  onto(edge));
    // Added after the transform, since these two already lie in place on the flat. They become
    // corners 7 and 8 in the faces below.
    corners.insert(corners.end(), {from, to});
    return faces(corners, {{7, 3, 0, 1, 8}, {8, 1, 2, 6}, {0, 4, 1}, {1, 5, 2}});
}

} // namespace

mesh_data build_mod_platform_top() {
    const contour corners = points({{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, rgb(0x3d842b));
    return fan({{0.5, 0.5, 0}, rgb(0x336f24)}, closed(corners));
}

mesh_data build_mod_platform_top_dirt() {
    // Only the bevelled rim is built, from 0.8 down to 0; no face fills the middle.
    return strip(closed(reversed(bevel_outline(0.8, rim_earth))), closed(reversed(block_outline(0, light_earth))));
}

mesh_data build_mod_platform_bottom() {
    return transformed(panel(dark_earth, underside_earth, "_^_^_^_^"), transform().scale(1, 1, -1));
}

mesh_data build_mod_platform_side_left() {
    return west_side(dark_earth);
}

mesh_data build_mod_platform_side_right() {
    return transformed(build_mod_platform_side_left(), transform().scale(-1, 1, 1));
}

mesh_data build_mod_platform_side_north() {
    return transformed(west_side(lower_face_earth), transform().scale(1, -1, 1).turn_z(-90));
}

mesh_data build_mod_platform_side_south() {
    return transformed(build_mod_platform_side_north(), transform().scale(1, -1, 1));
}

mesh_data build_mod_platform_top_snow() {
    const contour flat{{{0.95, 1.1, 1}, snow_grey},
                       {{15, 0.9, 1}, snow_white},
                       {{15.1, 14.9, 1}, snow_grey},
                       {{1.1, 15.05, 1}, snow_white}};
    // The earth slopes up to 0.8 over one unit, below the lips of snow: 0.32 in from the edge it
    // stands at 0.256, where the lip's corner is at 0.42.
    const contour earth = block_outline(0.8, frozen_dark_earth, 1);
    mesh_data top = joined({face(flat), loft({block_outline(0, frozen_light_earth), earth}), face(earth)});
    for (const block_edge edge : {block_edge::south, block_edge::east, block_edge::west, block_edge::north}) {
        // The edge's number doubles as the index of its first corner, so the enum must count
        // north, east, south, west, as the corners of the flat do. For west the next corner is (3
        // + 1) % 4 = 0.
        const auto corner = static_cast<std::size_t>(edge);
        append(top, snow_lip(flat[corner], flat[(corner + 1) % 4], edge));
    }
    return top;
}

mesh_data build_mod_platform_bottom_snow() {
    return frozen(build_mod_platform_bottom());
}

mesh_data build_mod_platform_left_snow() {
    return frozen(build_mod_platform_side_left());
}

mesh_data build_mod_platform_right_snow() {
    return frozen(build_mod_platform_side_right());
}

mesh_data build_mod_platform_side_north_snow() {
    return frozen(build_mod_platform_side_north());
}

mesh_data build_mod_platform_side_south_snow() {
    return frozen(build_mod_platform_side_south());
}

} // namespace fobby
