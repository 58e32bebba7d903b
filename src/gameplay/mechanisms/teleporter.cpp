/*
 * Animates floating spheres one by one but draws them together. The first teleporter to start in a
 * room makes a batch object, which sorts them from back to front for each view and calls
 * draw_sphere on each. Blending needs that order, so a teleporter has no draw of its own.
 */
#include "gameplay/mechanisms/teleporter.h"

#include "core/draw_depth.h"
#include "gameplay/ambient.h"
#include "gameplay/back_to_front.h"

namespace fobby {
namespace {

constexpr double usual_height = 33;
constexpr double spin_speed = 3; // degrees per 1/30 s
constexpr double opacity = 0.5;

constexpr double sorting_step = 16;
constexpr double sorting_steps = 48;

/// Draws all of a level's teleporters, so that each shows through those in front of it.
class teleporter_batch final : public game_object {
public:
    explicit teleporter_batch(fobby::game& game) : game_object(game) { depth = draw_depth::teleporters; }

    void draw(const viewport& view) const override {
        render_state& render = game.render_state;
        const bool by_night = game.level_look.current() == look::summer_night;
        // The three guards hold their render settings until draw returns, so they must stay named
        // variables that outlive the loop.
        const auto lit = render.with_draw_mode(by_night ? draw_mode::own_light : draw_mode::normal);
        const auto fogged = render.with_night_fog(fog_preset::summer_night_teleporters);
        const auto blended = render.with_alpha();
        for (const auto& each : back_to_front(game, view, sorting_step, sorting_steps, by_distance)) {
            each.which->draw_sphere();
        }
    }

private:
    // Mutable because draw is const and yet has the list filled for each view.
    mutable back_to_front_list<teleporter> by_distance;
};

} // namespace

teleporter::teleporter(fobby::game& game, const placement& place)
    : world_object(game, place, footprint_shape::centred(32, 32), swept::when_cameras_move) {
    z = usual_height;
}

void teleporter::room_start() {
    // Every teleporter runs this, and a second batch would draw all the spheres twice and make
    // them more opaque.
    if (!game.room.exists<teleporter_batch>()) game.make<teleporter_batch>();
}

void teleporter::step() {
    if (ambient_frozen(game) || (!my_visible[0] && !my_visible[1])) return;
    spin += spin_speed * game.frame_state.lag;
    wait += game.frame_state.lag;
    // The sparks jump once more than a thirtieth of a second has built up. At a lag of 0.5 the
    // wait goes 0.5, 1, 1.5, so they jump every third frame.
    if (wait <= 1) return;
    wait = 0;
    rotation = {game.random.below(360), game.random.below(360), game.random.below(360)};
}

// The sparks go first because they are inside: the half-transparent shell then blends over them.
void teleporter::draw_sphere() const {
    const transform sparks = transform().turn(rotation.x, rotation.y, rotation.z).move(centre());
    const transform shell = transform().turn(spin, spin, spin).move(centre());
    // The sparks are as faint as their own white says; only the shell takes the half opacity.
    game.render_state.mesh_draw(mesh_id::mod_teleporter_effect, sparks);
    game.render_state.mesh_draw(mesh_id::mod_teleporter, shell, {.tint = bgr(teleport_id), .alpha = opacity});
}

} // namespace fobby
