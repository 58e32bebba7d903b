#include "meshes/shapes.h"
#include "meshes/terrain/terrain.h"

#include <glm/common.hpp>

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
constexpr std::uint32_t seed = 187635;

/// Where the sides turn as dark as the underside.
constexpr double damp_line = -11.5;

/// The border between a face's frame and its plate. Few stitches end in a crease, which keeps its shadow narrow.
constexpr std::string_view even_border = "_^___^_^__^___^_^__^___^_^__^___^_^_";
constexpr std::string_view pinched_border = "^____^_^__^___^_^__^___^_^__^___^_^_";

struct face_look {
    colour stone;
    /// A mark for each corner of the plate, as `patch_colour` reads them.
    std::string_view patches;
    std::string_view border = pinched_border;
};

constexpr face_look top_look{mid_slate, "xpPp......p.", even_border};
constexpr face_look bottom_look{deep_slate, "x..........."};
constexpr face_look side_looks[] = {{dark_slate, "x..mmll.m.ml"},
                                    {dark_slate, "xm..mllm.m.l"},
                                    {dark_slate, "xm..mll.l.ml"},
                                    {dark_slate, "xm.l.l.mlm.m"}};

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

/// A rounded square whose first corner is chipped off. It stands high enough to be flat again when it is planed.
contour plate(const face_look& look) {
    contour loop;
    for (int corner = 0; corner < std::ssize(look.patches); ++corner) {
        const double radius = corner % 3 == 0 ? 11 : 8.6;
        const double height = corner == 0 ? half_side : plate_height + roughness;
        loop.push_back({polar(45 + 30.0 * corner, radius, height), patch_colour(look.patches[corner], look.stone)});
    }
    return loop;
}

mesh_data rock_face(const face_look& look) {
    const contour top = plate(look);
    return joined({
        stitched(closed(frame(look.stone)), closed(top), look.border),
        face({top[11], top[0], top[1]}),
        stitched({top.begin() + 1, top.begin() + 7}, reversed({top.begin() + 7, top.end()}), "_^^^^____"),
    });
}

mesh_data dampened(mesh_data rock) {
    for (vertex& corner : rock.vertices)
        if (corner.tint == dark_slate && corner.position.z < damp_line) corner.tint = deep_slate;
    return rock;
}

mesh_data planed(mesh_data rock) {
    for (vertex& corner : rock.vertices) corner.position = glm::clamp(corner.position, -plate_height, plate_height);
    return rock;
}

} // namespace

mesh_data build_mod_crumbling_rock() {
    mesh_data rock = rock_face(top_look);
    append(rock, rock_face(bottom_look), transform().turn_x(180));
    for (int side = 0; side < std::ssize(side_looks); ++side)
        append(rock, rock_face(side_looks[side]), transform().turn_z(90.0 * side).turn_y(90).turn_z(90.0 * side));
    return fitted(dampened(planed(roughened(rock, seed, vec3(roughness)))), {{-1, -1, 0}, {25, 25, 24}});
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
