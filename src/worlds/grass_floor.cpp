/*
 * Draws the summer ground at a fixed place by day, and by night as a patch that follows the camera
 * over a black sheet. The constructor chooses between the two once, so the look must be set before
 * the floor is made, as build_level does.
 */
#include "worlds/grass_floor.h"

namespace fobby {
namespace {

constexpr double night_ground_margin = 16;
constexpr double night_ground_z = -0.5;
constexpr double grass_out_of_sight = 350; // from this high the fog has swallowed it
constexpr double texture_period = 1000.0 / 60;

} // namespace

grass_floor::grass_floor(fobby::game& game)
    : level_floor(game, floor_kind::grass), is_night(game.level_look.current() == look::summer_night) {
    if (is_night) ground = mesh_id::mod_floor_1000;
}

void grass_floor::draw(const viewport& /*view*/) const {
    if (is_night) {
        draw_by_night(game.render_state.cur_proj->eye);
    } else {
        draw_ground(my_matrix);
    }
}

void grass_floor::build_meshes() {
    level_floor::build_meshes();
    if (!is_night) return;
    const rectangle area = rectangle::at({}, game.room.size).grown(night_ground_margin);
    night_ground =
        mesh_end(game.host.renderer(), rectangle_colour_create(area, {black, black, black, black}, night_ground_z));
}

void grass_floor::draw_by_night(vec3 eye) const {
    // In whole periods of its texture, so that the grass never slides.
    const auto snapped = [](double along_axis) { return std::floor(along_axis / texture_period) * texture_period; };
    // The snap rounds down on both sides of zero: 40 goes to 33.33 and -5 to -16.67, in steps of
    // 16.67.
    if (eye.z < grass_out_of_sight) draw_ground(transform().move(snapped(eye.x), snapped(eye.y), 0));
    game.render_state.mesh_draw(night_ground, {});
}

} // namespace fobby
