#include "meshes/shapes.h"
#include "meshes/terrain/terrain.h"

#include <algorithm>
#include <cmath>

namespace fobby {

namespace {

constexpr colour dark_slate = rgb(0x3d424f);
constexpr colour mid_slate = rgb(0x444a59);
constexpr colour deep_slate = rgb(0x363b46);
constexpr colour crease_slate = rgb(0x282e35);
constexpr colour light_slate = rgb(0x494f5d);
constexpr colour pale_slate = rgb(0x51586a);
constexpr colour palest_slate = rgb(0x555c6f);

// The rock is made about its middle: six plates, each standing out from one face of a cube.
constexpr double half_side = 12;
constexpr double plate_height = 13;
constexpr double roughness = 0.75;
constexpr std::uint32_t seed = 272449;

/// Where the sides turn as dark as the underside.
constexpr double damp_line = -11.5;

/// The border between a face's frame and its plate. Few stitches end in a crease, which keeps its shadow narrow.
constexpr std::string_view even_border = "_^___^_^__^___^_^__^___^_^__^___^_^_";
constexpr std::string_view pinched_border = "^____^_^__^___^_^__^___^_^__^___^_^_";

struct face_look {
    colour stone;
    /// A mark for each corner of the plate, as `patch_colour` reads them.
    std::string_view patches;
    /// A mark for each corner of the frame, as `worn` reads them.
    std::string_view edges;
    std::string_view border = pinched_border;
    /// The plate's triangles, stitched across it from the corner after its chip.
    std::string_view fill = "_^^^^____";
};

/// The top first, then the bottom and the four sides.
constexpr face_look looks[] = {{mid_slate, "xpP..p.....P", "..^nss...nsd..^ns....nsd", even_border, "^^^^^^^^^"},
                               {deep_slate, "x...........", "..^n....dn....^n....dn.."},
                               {dark_slate, "x..mmll.m.ml", "..^n..........^........."},
                               {dark_slate, "xm..mll.mm.l", "........^...........^..."},
                               {dark_slate, "xm..mll.l.ml", "..^...........^n........"},
                               {dark_slate, "xm.l.lm.lm.m", "........^...........^..."}};

transform placement(int face) {
    if (face < 2) return transform().turn_x(180.0 * face);
    const double side = face - 2;
    return transform().turn_z(90.0 * side).turn_y(90).turn_z(90.0 * side);
}

colour patch_colour(char mark, colour stone) {
    switch (mark) {
    case 'x': return crease_slate;
    case 'm': return mid_slate;
    case 'l': return light_slate;
    case 'p': return pale_slate;
    case 'P': return palest_slate;
    default: return stone;
    }
}

/// The edges of the cube's top face, with a notch in the middle of each.
contour frame(colour stone) {
    contour loop;
    for (int edge = 0; edge < 4; ++edge) {
        for (const double along_edge : {12, 8, 3, 0, -3, -8}) {
            const bool notch = along_edge == 0;
            const double out = notch ? half_side - 1.4 : half_side;
            loop.push_back(
                {transform().turn_z(-90.0 * edge).apply({along_edge, out, out}), notch ? crease_slate : stone});
        }
    }
    return loop;
}

/// A rounded square whose first corner is chipped off, down to the frame.
contour plate(const face_look& look) {
    contour loop;
    for (int corner = 0; corner < std::ssize(look.patches); ++corner) {
        const double radius = corner % 3 == 0 ? 11 : 8.6;
        const double height = corner == 0 ? half_side : plate_height;
        loop.push_back({polar(45 + 30.0 * corner, radius, height), patch_colour(look.patches[corner], look.stone)});
    }
    return loop;
}

mesh_data rock_face(const face_look& look) {
    const contour top = plate(look);
    const auto split = top.begin() + 2 + std::ranges::count(look.fill, '_');
    return joined({
        stitched(closed(frame(look.stone)), closed(top), look.border),
        face({top[11], top[0], top[1]}),
        stitched({top.begin() + 1, split}, reversed({split, top.end()}), look.fill),
    });
}

mesh_data dampened(mesh_data rock) {
    for (vertex& corner : rock.vertices)
        if (corner.tint == dark_slate && corner.position.z < damp_line) corner.tint = deep_slate;
    return rock;
}

/// A corner of a face's frame as its mark in `looks` wears it; see `worn`.
vertex worn_corner(vertex corner, char mark) {
    if (mark == '^') corner.position.z = plate_height;
    if (mark == 'n') corner.position.z = half_side;
    if (mark == 'd') corner.tint = dark_slate;
    return corner;
}

/// Moves every copy of the corner at `from`, so that each triangle round it takes its new place and stone.
void recast(mesh_data& rock, vec3 from, const vertex& to) {
    for (vertex& corner : rock.vertices) {
        if (corner.position != from) continue;
        corner.position = to.position;
        corner.tint = to.tint;
    }
}

/// Where a face wears its frame otherwise than its neighbours: a corner marked `^` juts out to the face's plate and
/// one marked `n` is a notch cut into this face alone. These and `s` give the corner the face's stone, and `d` the
/// sides' stone, in every triangle round it.
mesh_data worn(mesh_data rock) {
    for (int face = 0; face < std::ssize(looks); ++face) {
        const contour edges = frame(looks[face].stone);
        const transform placed = placement(face);
        for (int place = 0; place < std::ssize(edges); ++place) {
            const char mark = looks[face].edges[place];
            if (mark == '.') continue;
            const vertex to = worn_corner(edges[place], mark);
            recast(rock, placed.apply(edges[place].position), {placed.apply(to.position), to.tint});
        }
    }
    return rock;
}

/// Rough all over, but never off the plate or the frame that a corner lies on.
mesh_data roughened_in_place(const mesh_data& rock) {
    mesh_data rough = roughened(rock, seed, vec3(roughness));
    for (std::size_t i = 0; i < rock.vertices.size(); ++i)
        for (int axis = 0; axis < 3; ++axis)
            if (std::abs(rock.vertices[i].position[axis]) >= half_side)
                rough.vertices[i].position[axis] = rock.vertices[i].position[axis];
    return rough;
}

/// A block that is 22 high between its frames where it is 24 wide, with its top and bottom plates still a unit out.
mesh_data squat(mesh_data rock) {
    constexpr double shrink = (half_side - 1) / half_side;
    for (vertex& corner : rock.vertices) {
        const double body = std::clamp(corner.position.z, -half_side, half_side);
        corner.position.z += body * (shrink - 1);
    }
    return rock;
}

} // namespace

mesh_data build_mod_crumbling_rock() {
    mesh_data rock;
    for (int face = 0; face < std::ssize(looks); ++face) append(rock, rock_face(looks[face]), placement(face));
    return fitted(squat(roughened_in_place(worn(dampened(rock)))), {{-1, -1, 0}, {25, 25, 24}});
}

mesh_data build_mod_rock_chunk() {
    constexpr colour hollow = rgb(0x2c2f3a);
    const contour upper = points(
        {{4, 0, 4}, {3, 3, 5}, {0, 4, 4}, {-3, 2, 5}, {-4, 0, 4}, {-3, -3, 4}, {0, -4, 5}, {2, -3, 4}}, mid_slate);
    contour belt = points(
        {{5, 0, 1}, {3, 3, 0}, {0, 5, 2}, {-4, 4, 0}, {-5, 0, 1}, {-3, -3, 1}, {0, -6, 0}, {4, -4, 2}}, rgb(0x3c404f));
    contour lower =
        points({{4, 0, -4}, {3, 3, -5}, {0, 2, -4}, {-3, 3, -4}, {-4, 0, -5}, {-3, -3, -4}, {0, -4, -5}, {2, -2, -4}},
               rgb(0x363a47));
    belt[1].tint = belt[5].tint = lower[2].tint = lower[7].tint = hollow;
    return loft({{{{0, 0, -6}, rgb(0x2f323e)}}, lower, belt, upper, {{{0, 0, 6}, rgb(0x51566a)}}});
}

} // namespace fobby
