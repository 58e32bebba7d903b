#include "worlds/scenery.h"

#include "core/draw_depth.h"
#include "gameplay/back_to_front.h"

namespace fobby {

struct scenery_traits {
    mesh_id model;
    footprint_shape shape;
    double stretch = 1; // upward
    bool two_sided = false;
    bool translucent = false;
    swept sweep_when = swept::when_cameras_move;
};

namespace {

using enum mesh_id;

/// By `scenery_kind`. The two that reach far to one side are never swept: their foot says little about where they are.
constexpr std::array<scenery_traits, 9> all_traits{{
    {.model = mod_crystal, .shape = {{-3.5, -3, 3.5, 3}}, .translucent = true},
    {.model = mod_black_branch, .shape = {{-2.5, -6.8, 7.3, 6.3}}},
    {.model = mod_tree_branch, .shape = {{-1.3, -3.9, 45.2, 7.1}}, .sweep_when = swept::never},
    {.model = mod_big_leaf_plant, .shape = {{0, -8.5, 27, 8.5}}, .two_sided = true, .sweep_when = swept::never},
    {.model = mod_bush, .shape = {{-4.6, -4.3, 4.3, 4.3}}},
    {.model = mod_pine_tree_snow, .shape = {{-11.4, -12.2, 11.4, 12}}, .stretch = 1.3},
    {.model = mod_big_rock, .shape = {{-19.5, -13.4, 18.9, 17}}},
    {.model = mod_blue_berry, .shape = {{-1.9, -1.9, 1.9, 1.9}}},
    {.model = mod_vine_2, .shape = {{-6.2, -1, 9.5, 1.6}}, .two_sided = true},
}};

const scenery_traits& traits_of(scenery_kind kind) {
    return all_traits.at(static_cast<std::size_t>(kind));
}

constexpr double mesh_height = 16;
// Crystals stand in clusters a few units apart.
constexpr double sorting_step = 1;
constexpr double sorting_steps = 4000;

/// Draws all of a level's crystals, so that each shows through those in front of it.
class crystal_batch final : public game_object {
public:
    explicit crystal_batch(fobby::game& game) : game_object(game) { depth = draw_depth::glimmers; }

    void draw(const viewport& view) const override {
        const auto night_fog = game.render_state.with_night_fog();
        const auto blended = game.render_state.with_alpha();
        for (const auto& each : back_to_front(game, view, sorting_step, sorting_steps, by_distance)) {
            // With one camera the sweep hides a crystal by this flag alone, and the batch draws in its place.
            if (each.which->visible) each.which->draw_glass();
        }
    }

private:
    mutable back_to_front_list<crystal> by_distance;
};

} // namespace

scenery::scenery(fobby::game& game, const placement& place, scenery_kind kind)
    : world_object(game, place, traits_of(kind).shape, traits_of(kind).sweep_when), my_model(traits_of(kind).model),
      traits(traits_of(kind)) {
    if (traits.translucent) depth = draw_depth::glimmers;
}

void scenery::room_start() {
    my_matrix = transform().scale(x_scale, y_scale, traits.stretch * x_scale).turn_y(-tilt).turn_z(angle).move(base());
    if (traits.translucent && !game.room.exists<crystal_batch>()) game.make<crystal_batch>();
}

void scenery::draw(const viewport& view) const {
    if (traits.translucent || !seen_in(view)) return;
    game.render_state.mesh_draw(my_model, my_matrix, {.two_sided = traits.two_sided});
}

void scenery::draw_glass() const {
    game.render_state.mesh_draw(my_model, my_matrix);
}

vec3 scenery::centre() const {
    return my_matrix.apply({0, 0, mesh_height / 2});
}

blue_berry::blue_berry(fobby::game& game, const placement& place) : scenery(game, place, scenery_kind::blue_berry) {
    angle = game.random.below(360);
    x_scale = y_scale = game.random.between(1.35, 1.7);
}

void vine::room_start() {
    if (x_scale >= 2) my_model = x_scale >= 3 ? mod_vine_1 : mod_vine_3;
    my_matrix = transform().turn_z(angle).move(base());
}

} // namespace fobby
