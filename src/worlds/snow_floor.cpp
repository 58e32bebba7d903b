/*
 * Draws the snowy ground and the glitter on it. At room start, sparkles are strewn at random over
 * the floor and the platform tops, then baked into several meshes, each with its share of them. A
 * frame draws just one share, picked by where the camera is, so the snow twinkles as the camera
 * moves and rests when it does.
 */
#include "worlds/snow_floor.h"

#include "gameplay/solids/platform.h"

namespace fobby {
namespace {

constexpr double ground_per_sparkle = 1024;
constexpr double sparkles_per_tile = 0.667;
constexpr double bare_rim = 2.0 / tile; // of a platform's side
constexpr double twinkle_period = 24;   // of camera travel
constexpr std::array<vec3, 3> sparkle_corners{{{0.07, 0.385, 0.25}, {-0.365, -0.07, 0.25}, {0.29, -0.235, 0.25}}};

void strew_over(const rectangle& area, double z, double count, random_source& random, std::vector<vec3>& sparkles) {
    for (int made = 1; made <= count; ++made) {
        sparkles.push_back({random.between(area.x1, area.x2), random.between(area.y1, area.y2), z});
    }
}

} // namespace

snow_floor::snow_floor(fobby::game& game)
    : level_floor(game, floor_kind::snow), is_day(game.level_look.current() == look::winter_day) {
    // By day the ground and matrix stay as `level_floor` set them; by night another mesh is
    // stretched over the whole room.
    if (is_day) return;
    const vec2 size = game.room.size;
    ground = mesh_id::mod_floor_1000;
    my_matrix = transform().scale(size.x / small_floor_side, size.y / small_floor_side, 1).move({size / 2.0, 0});
}

void snow_floor::room_start() {
    level_floor::room_start();
    bake_glitter();
}

void snow_floor::draw(const viewport& /*view*/) const {
    draw_ground(my_matrix);
    draw_glitter(game.render_state.cur_proj->eye);
}

std::vector<vec3> snow_floor::strew_sparkles() const {
    std::vector<vec3> sparkles;
    const vec2 size = game.room.size;
    // A room of 1000 by 1000 gets 976 sparkles, as the loop drops the fraction.
    strew_over(rectangle::at({}, size), 0, size.x * size.y / ground_per_sparkle, game.random, sparkles);
    for (const platform& bank : game.room.all<platform>()) {
        const rectangle top = bank.plan_rectangle();
        // The rim is taken off both sides, hence twice.
        strew_over(rectangle::around(top.centre(), top.size() * (1 - 2 * bare_rim)), bank.z2,
                   bank.x_scale * bank.y_scale * sparkles_per_tile, game.random, sparkles);
    }
    return sparkles;
}

void snow_floor::bake_glitter() {
    const std::vector<vec3> sparkles = strew_sparkles();
    for (std::size_t share = 0; share < glitter_shares; ++share) {
        mesh_data data = mesh_begin(primitive_kind::triangle_list);
        // Sparkles are dealt out in turn, so each share covers the whole room thinly and not one
        // patch of it.
        for (std::size_t each = share; each < sparkles.size(); each += glitter_shares) {
            for (const vec3& corner : sparkle_corners) mesh_vertex_colour(data, sparkles[each] + corner, white);
        }
        glitter.at(share) = mesh_end(game.host.renderer(), data);
    }
}

void snow_floor::draw_glitter(vec3 eye) const {
    const double periods = (eye.x + eye.y + eye.z) / twinkle_period;
    // Only the fraction of a period counts: a sum of 30 is 1.25 periods, a quarter of the way
    // through the shares. `floor` keeps it positive for negative sums too, and the remainder
    // catches a fraction that rounds up to 1.
    const int share = static_cast<int>((periods - std::floor(periods)) * glitter_shares) % glitter_shares;
    render_state& state = game.render_state;
    const auto fog = state.with_fog(is_day ? fog_preset::winter_day_glitter : fog_preset::winter_night_glitter);
    const auto mode = state.with_draw_mode(is_day ? draw_mode::normal : draw_mode::glitter);
    state.mesh_draw(glitter.at(share), {});
}

} // namespace fobby
