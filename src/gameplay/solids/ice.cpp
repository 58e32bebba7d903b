/*
 * Draws translucent ice through one shared ice_batch, made by the first block whose room_start
 * finds none. Each block only prepares its matrix and draws its own faces when the batch calls
 * draw_faces, since blending needs the level's blocks in order from back to front.
 */
#include "gameplay/solids/ice.h"

#include "core/draw_depth.h"
#include "gameplay/back_to_front.h"

namespace fobby {
namespace {

constexpr double sorting_step = 8;
constexpr double sorting_steps = 125;

render_state::scope with_ice_fog(render_state& render, look scene) {
    if (scene == look::winter_day) return render.with_fog(fog_preset::winter_day_glitter);
    if (scene == look::winter_night) return render.with_fog(fog_preset::winter_night_glitter);
    return render.with_night_fog();
}

/// Draws all of a level's ice, so that each block shows through those in front of it.
class ice_batch final : public game_object {
public:
    explicit ice_batch(fobby::game& game) : game_object(game) { depth = draw_depth::ice; }

    void draw(const viewport& view) const override {
        const look scene = game.level_look.current();
        // Both scopes are named so that fog and blending last through the loop; an unnamed one
        // would end at once.
        const auto fogged = with_ice_fog(game.render_state, scene);
        const auto blended = game.render_state.with_alpha();
        for (const auto& each : back_to_front(game, view, sorting_step, sorting_steps, by_distance)) {
            each.which->draw_faces({.additive = scene == look::summer_night});
        }
    }

private:
    // Mutable because draw is const yet hands this list over for sorting.
    mutable back_to_front_list<ice> by_distance;
};

} // namespace

ice::ice(fobby::game& game, const placement& place)
    : block(game, place, tile_from_corner, tile, swept::when_cameras_move) {}

void ice::room_start() {
    // With z at 0, z2 at 32 and lower at 4, the mesh is stretched by 28 / 16 = 1.75, so lower
    // shortens the drawn block and leaves z2 alone.
    my_matrix = transform().scale(x_scale, y_scale, (z2 - lower - z) / tile).turn_z(angle).move(base());
    if (!game.room.exists<ice_batch>()) game.make<ice_batch>();
}

void ice::draw_faces(const draw_options& options) const {
    render_state& render = game.render_state;
    render.mesh_draw(mesh_id::mod_ice, my_matrix, options);
    if (south) render.mesh_draw(mesh_id::mod_ice_south, my_matrix, options);
    if (n) render.mesh_draw(mesh_id::mod_ice_north, my_matrix, options);
    if (w) render.mesh_draw(mesh_id::mod_ice_west, my_matrix, options);
    if (e) render.mesh_draw(mesh_id::mod_ice_east, my_matrix, options);
}

} // namespace fobby
