/*
 * Fills the sky at room start with particles at random heights, then adds new ones at the top as
 * time passes. Flakes and drops are values in two lists, which each step moves, thins out and
 * later draws; a leaf is made as an object of the room instead. Where a particle comes down is
 * worked out once, as it spawns.
 */
#include "worlds/snow_fall.h"

#include "core/draw_depth.h"
#include "gameplay/ambient.h"
#include "gameplay/solids/ice.h"
#include "gameplay/solids/platform.h"
#include "worlds/fallen_leaf.h"

namespace fobby {
namespace {

// The sky is full from the first frame: this many at `spawn_speed` 1.
constexpr double first_particles = 100;
constexpr double first_drops = 400;

// Each pass adds the frame's whole lag, so rain falls nine times as thick as snow at the same
// `spawn_speed`.
constexpr int rain_passes = 9;

template <class Particle>
void let_fall(std::vector<Particle>& particles, double lag) {
    for (Particle& each : particles) each.fall(lag);
    std::erase_if(particles, [](const Particle& each) { return each.is_gone(); });
}

template <class Solid>
double highest_top(const room& among, const footprint& falling) {
    double highest = 0;
    for (const Solid& solid : among.all<Solid>()) {
        // The search starts from 0, the ground, which is also the answer when nothing lies below.
        if (solid.z2 > highest && falling.overlaps(solid.footprint())) highest = solid.z2;
    }
    return highest;
}

} // namespace

double landing_height(const room& among, const footprint& falling) {
    return std::max(highest_top<platform>(among, falling), highest_top<ice>(among, falling));
}

snow_fall::snow_fall(fobby::game& game, const placement& /*place*/) : game_object(game) {
    depth = draw_depth::weather;
}

void snow_fall::room_start() {
    // Flakes are opaque, so they go in with the opaque world, before anything see-through that might stand in front.
    if (!is_rain()) depth = draw_depth::opaque;
    // A slower spawn means a thinner sky: a `spawn_speed` of 2 starts with 50 flakes or 200 drops.
    const double count = (is_rain() ? first_drops : first_particles) / spawn_speed;
    for (int made = 1; made <= count; ++made) spawn(game.random.below(max_z));
}

void snow_fall::step() {
    if (ambient_frozen(game)) return;
    const double lag = game.frame_state.lag;
    let_fall(flakes, lag);
    let_fall(drops, lag);
    for (int pass = 0; pass < (is_rain() ? rain_passes : 1); ++pass) {
        spawn_alarm += lag;
        if (spawn_alarm < spawn_speed) continue;
        // The rest is carried over, so the rate does not hang on the frame rate: at a
        // `spawn_speed` of 1 and a lag of 0.4, the third pass reaches 1.2, spawns and keeps 0.2.
        spawn_alarm -= spawn_speed;
        spawn(max_z);
    }
}

void snow_fall::draw(const viewport& /*view*/) const {
    render_state& state = game.render_state;
    {
        const auto unshaded = state.with_draw_mode(draw_mode::own_light); // or a flake would be darker than the snow
        for (const snow_flake& flake : flakes) flake.draw(state);
    }
    const auto night_fog = state.with_night_fog();
    const auto blended = state.with_alpha();
    for (const rain_drop& drop : drops) drop.draw(state);
}

void snow_fall::spawn(double z) {
    random_source& random = game.random;
    const vec3 start{random.below(game.room.size.x), random.below(game.room.size.y), z};
    const footprint point(rectangle::at(start, {}));
    switch (spawned_object) {
    case particle_kind::snow_flake: flakes.emplace_back(start, landing_height(game.room, point), random); break;
    case particle_kind::rain_drop: drops.emplace_back(start, landing_height(game.room, point), random); break;
    case particle_kind::fallen_leaf:
        fallen_leaf& leaf = game.make<fallen_leaf>(placement{start.x, start.y});
        // A leaf has a width, so it is tested with its own footprint, not with the single point
        // that serves flakes and drops.
        leaf.let_fall(z, landing_height(game.room, leaf.footprint()));
    }
}

} // namespace fobby
