#include "worlds/level_floor.h"

#include "core/draw_depth.h"
#include "gameplay/hidden_model.h"
#include "worlds/season_meshes.h"

namespace fobby {
namespace {

constexpr double largest_for_floor_1500 = 1800;
constexpr int reload_frames = 60;

} // namespace

level_floor::level_floor(fobby::game& game, floor_kind season) : game_object(game), season(season) {
    depth = draw_depth::floor;
    const double side = turned_side(game.room.size);
    const bool largest = side >= largest_for_floor_1500;
    const double scale = side / (largest ? 2500 : 1500);
    ground = day_ground = largest ? mesh_id::mod_floor_2500 : mesh_id::mod_floor_1500;
    my_matrix = transform().scale(scale, scale, 1).turn_z(45).move({game.room.size / 2.0, 0});
}

void level_floor::room_start() {
    if (const hidden_model* secret = game.room.first<hidden_model>()) hidden_item = secret->item;
    build_meshes();
}

/// A machine may drop its meshes while the game is away, and not be ready for new ones at the first try.
void level_floor::step() {
    if (!game.host.window().is_suspended()) return;
    set_timer(first_reload, reload_frames);
    set_timer(second_reload, 2 * reload_frames);
}

void level_floor::build_meshes() {
    std::vector<mesh_id> wanted = season_meshes(game, season, hidden_item);
    wanted.push_back(ground);
    // A grass level has its day floor ready whatever its look; a snow level builds only the floor it lies on.
    if (season == floor_kind::grass) wanted.push_back(day_ground);
    // The model is remembered once it is picked up, so that a reload builds the same meshes; its shine is not.
    if (hidden_item != model_id::none) std::ranges::copy(miniature_meshes(hidden_item), std::back_inserter(wanted));
    if (game.room.exists<hidden_model>()) wanted.push_back(mesh_id::mod_shine);
    meshes.emplace(game, wanted);
}

void level_floor::draw_ground(const transform& where) const {
    const picture surface = season == floor_kind::snow ? picture::snow : picture::grass;
    game.render_state.mesh_draw(ground, where, {.surface = game.pictures.get(surface)});
}

} // namespace fobby
