/*
 * Draws the panels of all visible tree walls in one sorted pass, made by a single batch object.
 * The walls themselves only lay their panels at room start, and the first to find no batch in the
 * room makes it.
 */
#include "gameplay/solids/tree_wall.h"

#include "core/draw_depth.h"
#include "runtime/sort_ties_by_place.h"

namespace fobby {
namespace {

class tree_wall_batch final : public game_object {
public:
    explicit tree_wall_batch(fobby::game& game) : game_object(game) { depth = draw_depth::tree_walls; }

    void draw(const viewport& /*view*/) const override {
        seen.clear();
        for (const tree_wall& each : game.room.all<tree_wall>()) {
            // The batch draws on behalf of the walls, so it has to honour their `visible` flag
            // itself.
            if (each.visible) each.add_seen_panels(seen);
        }
        sort_ties_by_place(seen, std::less(), &segment_wall::seen_panel::distance);
        for (const segment_wall::seen_panel& each : seen) {
            // The cast holds because only tree walls add to `seen`.
            const bool two_sided = !static_cast<const tree_wall*>(each.wall)->cull;
            game.render_state.mesh_draw(mesh_id::mod_tree_wall, *each.where, {.two_sided = two_sided});
        }
    }

private:
    // Kept from frame to frame, so that drawing asks the heap for nothing.
    mutable std::vector<segment_wall::seen_panel> seen;
};

} // namespace

void tree_wall::room_start() {
    // A fraction of a panel's length still gets a whole panel: x_scale 2.5 lays three.
    for (int place = 0; place < x_scale; ++place) add_segment(place, transform().scale(1, thickening, 1));
    if (!game.room.exists<tree_wall_batch>()) game.make<tree_wall_batch>();
}

} // namespace fobby
