#include "meshes/terrain/block_outline.h"
#include "meshes/terrain/terrain.h"

namespace fobby {

namespace {

constexpr colour dark_olive = rgb(0x67601d);
constexpr colour dark_khaki = rgb(0x706b21);
constexpr colour khaki = rgb(0x878327);
constexpr colour grey_olive = rgb(0x6b6d3d);
constexpr colour chip_olive = rgb(0x585a32);

/// A chip out of the lid's north edge. All run from west to east.
struct chip {
    contour on_top;   // its rim where it bites into the top face
    contour on_bevel; // the two ends of its mouth
    contour floor;    // the inner and the outer of its deepest points
};

/// The top face's north edge, round the chip.
contour chipped_edge(const chip& bite) {
    const contour top = block_outline(17, grey_olive, 1);
    contour edge = bite.on_top;
    edge.insert(edge.begin(), top[0]);
    edge.push_back(top[1]);
    return edge;
}

mesh_data chipped_bevel(const chip& bite) {
    const contour low = block_outline(16, khaki);
    const contour top = block_outline(17, grey_olive, 1);
    const contour corners{
        low[0],           low[1],           top[0],        top[1],       bite.on_top.front(), bite.on_top.back(),
        bite.on_bevel[0], bite.on_bevel[1], bite.floor[0], bite.floor[1]};
    return joined({
        faces(corners, {{0, 1, 7, 6, 4, 2}, {1, 3, 5, 7}}),
        faces(corners, {{9, 6, 7, 5, 8, 4, 6}}),
        sheet({reversed(bite.on_top), {bite.floor[0]}}),
    });
}

mesh_data lid() {
    const chip north{points({{6, 1, 17}, {7.2, 3, 17}, {8.75, 1, 17}}, grey_olive),
                     points({{6.6, 0.25, 16.25}, {8.2, 0.25, 16.25}}, khaki),
                     points({{7.2, 1.6, 16.5}, {7.4, 0.8, 16.25}}, chip_olive)};
    const chip south{points({{5.75, 1, 17}, {6.3, 2.2, 17}, {6.9, 3.25, 17}, {7.5, 1, 17}}, grey_olive),
                     points({{6.1, 0.25, 16.25}, {7.2, 0.25, 16.25}}, khaki),
                     points({{6.8, 1.7, 16.5}, {6.6, 0.8, 16.25}}, chip_olive)};
    const contour low = block_outline(16, khaki);
    const contour top = block_outline(17, grey_olive, 1);
    return joined({
        chipped_bevel(north),
        placed(chipped_bevel(south), onto(block_edge::south)),
        face({low[1], low[2], top[2], top[1]}),
        face({low[3], low[0], top[0], top[3]}),
        stitched(chipped_edge(north), reversed(placed(chipped_edge(south), onto(block_edge::south)))),
    });
}

} // namespace

mesh_data build_mod_moving_platform() {
    return joined({
        face(reversed(block_outline(0, dark_olive))),
        loft({block_outline(0, dark_khaki), block_outline(16, khaki)}),
        lid(),
    });
}

} // namespace fobby
