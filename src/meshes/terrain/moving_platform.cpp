#include "meshes/terrain/block_outline.h"
#include "meshes/terrain/terrain.h"

namespace fobby {

namespace {

constexpr colour dark_olive = rgb(0x67601d);
constexpr colour dark_khaki = rgb(0x706b21);
constexpr colour khaki = rgb(0x878327);
constexpr colour grey_olive = rgb(0x6b6d3d);
constexpr colour chip_olive = rgb(0x585a32);

/// A chip out of the lid's north edge.
struct chip {
    contour rim;  // where it bites into the top face, from west to east
    vertex mouth; // its lowest point on the bevel
    vertex floor;
};

contour bevel_foot() {
    return block_outline(16, khaki);
}

contour top_corners() {
    return block_outline(17, grey_olive, 1);
}

/// The top face's north edge, round the chip.
contour chipped_edge(const chip& bite) {
    contour edge = bite.rim;
    edge.insert(edge.begin(), top_corners()[0]);
    edge.push_back(top_corners()[1]);
    return edge;
}

mesh_data chipped_bevel(const chip& bite) {
    const contour low = bevel_foot();
    const contour top = top_corners();
    return stitched({low[0], low[1]}, {top[0], bite.rim.front(), bite.mouth, bite.rim.back(), top[1]}, "^^_^^");
}

/// The chip's walls as they run round from its mouth, by way of `back`. They show khaki where they break the bevel.
mesh_data hollow(const chip& bite, const contour& back) {
    contour walls{{bite.rim.front().position, khaki}, bite.mouth, {bite.rim.back().position, khaki}};
    walls.insert(walls.end(), back.begin(), back.end());
    return cap(walls, bite.floor);
}

mesh_data plain_chip(const chip& bite) {
    return joined({chipped_bevel(bite), hollow(bite, {bite.rim[3], bite.rim[2], bite.rim[1]})});
}

/// It falls in two steps, with a shelf at its back.
mesh_data stepped_chip(const chip& bite, const vertex& shelf) {
    return joined({chipped_bevel(bite), hollow(bite, {bite.rim[3], shelf, bite.rim[1]}),
                   face({shelf, bite.rim[3], bite.rim[2], bite.rim[1]})});
}

mesh_data lid() {
    const chip north{points({{6, 1, 17}, {6.5, 2.2, 17}, {7.3, 3, 17}, {8.3, 2, 17}, {8.75, 1, 17}}, grey_olive),
                     {{7.4, 0.25, 16.25}, khaki},
                     {{7.3, 1.4, 16.25}, chip_olive}};
    const chip south{points({{5.75, 1, 17}, {6, 2.3, 17}, {6.8, 3.25, 17}, {7.4, 2.2, 17}, {7.5, 1, 17}}, grey_olive),
                     {{6.6, 0.25, 16.25}, khaki},
                     {{6.65, 1.3, 16.5}, chip_olive}};
    const contour low = bevel_foot();
    const contour top = top_corners();
    return joined({
        plain_chip(north),
        transformed(stepped_chip(south, {{6.7, 2.2, 16.8}, grey_olive}), onto(block_edge::south)),
        face({low[1], low[2], top[2], top[1]}),
        face({low[3], low[0], top[0], top[3]}),
        stitched(chipped_edge(north), reversed(transformed(chipped_edge(south), onto(block_edge::south))),
                 "_^_^_^_^_^_^"),
    });
}

} // namespace

mesh_data build_mod_moving_platform() {
    return joined({
        face(reversed(block_outline(0, dark_olive))),
        loft({block_outline(0, dark_khaki), bevel_foot()}),
        lid(),
    });
}

} // namespace fobby
