/*
 * Builds an earth block from six stretched face meshes and, unless it is snowy, a lawn with a
 * fringe of trims baked into one mesh. All placing happens in room_start(), and draw() only
 * submits the stored matrices. A later change to the footprint, the heights or `snow` therefore
 * does not move or reshape what was placed.
 */
#include "gameplay/solids/platform.h"

#include "meshes/catalogue.h"
#include "meshes/shapes.h"

namespace fobby {
namespace {

using enum mesh_id;

constexpr double bevel = 1;       // the faces are set in by this, and their rims bulge out to the footprint
constexpr double grass_inset = 2; // the trims cover the rest of the top

/// Lays trims along two opposite edges that run along `axis`, overlapping evenly so as to end at the corners.
void append_trims(mesh_data& trims, const platform& owner, vec2 axis, mesh_id near_id, mesh_id far_id) {
    const mesh_data near_piece = build_mesh(near_id);
    const mesh_data far_piece = build_mesh(far_id);
    const vec2 size = owner.plan_rectangle().size();
    const double length = size.x * axis.x + size.y * axis.y;
    // Swapping the axis components gives the direction across the run. For axis {0, 1} this is
    // (size.x - tile, 0), which starts the far piece one tile in from the far edge.
    const vec2 to_far_edge = (size - tile) * vec2(axis.y, axis.x);
    const auto at = [&owner](vec2 offset) { return vec3(owner.position() + offset, owner.z2 - bevel); };

    // At one tile or less the count below would be 1 and the spacing would divide by zero, so a
    // single shrunken pair is laid instead.
    if (length <= tile) {
        const transform shrunk = transform().scale(6.0 / 7, 6.0 / 7, 1);
        const vec2 start(8.0 / 7);
        append(trims, near_piece, shrunk.move(at(start)));
        append(trims, far_piece, shrunk.move(at(start + to_far_edge)));
        return;
    }
    const int count = static_cast<int>(std::ceil(length / tile));
    // The first piece starts at `bevel` and the last ends `bevel` short of the far corner. A
    // length of 2.5 tiles gives 3 pieces, spaced (1.5 * tile - 2) / 2 apart.
    const double spacing = (length - tile - 2 * bevel) / (count - 1);
    for (int piece = count - 1; piece >= 0; --piece) {
        const vec2 start = vec2(bevel) + axis * (piece * spacing);
        append(trims, near_piece, transform().move(at(start)));
        // `start` already holds one bevel in both directions, so taking off two leaves the far
        // piece set in by one, like the near piece.
        append(trims, far_piece, transform().move(at(start + to_far_edge - 2 * bevel * vec2(axis.y, axis.x))));
    }
}

mesh_data edge_trims(const platform& owner) {
    mesh_data trims;
    append_trims(trims, owner, {0, 1}, mod_platform_top_left, mod_platform_top_right);
    append_trims(trims, owner, {1, 0}, mod_platform_top_top, mod_platform_top_bottom);
    return trims;
}

} // namespace

// The visibility sweep looks at it again only when a camera has moved or the view range has
// changed.
platform::platform(fobby::game& game, const placement& place)
    : block(game, place, tile_from_corner, tile, swept::when_cameras_move) {}

void platform::room_start() {
    place_faces();
    // Snow leaves grass_top and baked_model unset, and draw() skips them by the same flag, so
    // `snow` has to be settled before this runs.
    if (snow) return;
    const rectangle lawn = plan_rectangle().grown(-grass_inset);
    // The lawn is scaled by plain lengths, whereas the faces are scaled in tiles.
    grass_top = transform().scale(lawn.width(), lawn.height(), 1).move(lawn.x1, lawn.y1, z2);
    baked_model = mesh_end(game.host.renderer(), edge_trims(*this));
}

void platform::place_faces() {
    const rectangle box = plan_rectangle().grown(-bevel);
    // The height loses a bevel at the top and another at the bottom: z = 0 and z2 = 64 leave 62 to
    // cover.
    const vec3 tiles = vec3(box.size(), z2 - z - 2 * bevel) / tile;
    const transform level = transform().scale(tiles.x, tiles.y, 1);
    const transform north_south = transform().scale(1, tiles.y, tiles.z);
    const transform east_west = transform().scale(tiles.x, 1, tiles.z);
    const double low = z + bevel;
    faces = {
        {snow ? mod_platform_top_snow : mod_platform_top_dirt, level.move(box.x1, box.y1, z2 - bevel)},
        {snow ? mod_platform_bottom_snow : mod_platform_bottom, level.move(box.x1, box.y1, low)},
        {snow ? mod_platform_left_snow : mod_platform_side_left, north_south.move(box.x1, box.y1, low)},
        {snow ? mod_platform_right_snow : mod_platform_side_right, north_south.move(box.x2, box.y1, low)},
        {snow ? mod_platform_side_north_snow : mod_platform_side_north, east_west.move(box.x1, box.y1, low)},
        {snow ? mod_platform_side_south_snow : mod_platform_side_south, east_west.move(box.x1, box.y2, low)},
    };
}

void platform::draw(const viewport& view) const {
    if (!seen_in(view)) return;
    if (!snow) draw_grass();
    for (const face& each : faces) game.render_state.mesh_draw(each.shape, each.where);
}

void platform::draw_grass() const {
    render_state& render = game.render_state;
    // A wide view takes in more of what is overhead, where the grass shows its underside.
    const bool from_below = game.preferences.fov > 0 && render.cur_proj && render.cur_proj->eye.z < z2;
    render.mesh_draw(mod_platform_top, grass_top, {.two_sided = from_below});
    // The trims were baked at their places in the room, hence the identity transform.
    render.mesh_draw(baked_model, transform(), {.two_sided = from_below});
}

} // namespace fobby
