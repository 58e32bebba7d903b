/*
 * Keeps a new print hidden, judges on its timer whether it lies on snow, and then lets it fade. A
 * print that fails that test destroys itself before it is shown. The test waits for the timer
 * because z is still 0 in the constructor, and the maker of the print can set it in between.
 * Fading happens in step() and stands still while the game is paused.
 */
#include "worlds/snow_track.h"

#include "core/draw_depth.h"
#include "gameplay/solids/platform.h"
#include "worlds/dirt.h"

#include <algorithm>

namespace fobby {
namespace {

constexpr int settling_timer = 0;

constexpr double print_scale = 0.45;
constexpr footprint_shape print_shape = footprint_shape::centred(16 * print_scale, 16 * print_scale);
constexpr colour print_colour{122, 158, 171};
constexpr double darkest = 0.5;
// Going from 1 to 0 takes 100 of these units, about 3.3 seconds.
constexpr double fading = 0.01; // per 1/30 s

constexpr double lift = 0.35;
constexpr double stacking = 0.05;
constexpr double same_height = 1;
constexpr double edge_margin = 8;

} // namespace

snow_track::snow_track(fobby::game& game, const placement& place) : game_body(game, place, print_shape) {
    depth = draw_depth::decals;
    visible = false; // until it is known to lie on snow
    set_timer(settling_timer, 1);
}

void snow_track::timer_fired(int /*timer*/) {
    if (!lies_on_snow()) return destroy();
    if (covers_another()) z += stacking;
    visible = true;
}

void snow_track::step() {
    if (game.pause_state.pause) return;
    alpha -= fading * game.frame_state.lag;
    if (alpha <= 0) destroy();
}

void snow_track::draw(const viewport& /*view*/) const {
    const auto blended = game.render_state.with_alpha();
    game.render_state.mesh_draw(mesh_id::mod_snow_track,
                                transform().scale(print_scale, print_scale, 1).move(x, y, z + lift),
                                {.depth_write = false, .tint = print_colour, .alpha = alpha * darkest});
}

bool snow_track::covers_another() const {
    return std::ranges::any_of(game.room.all<snow_track>(),
                               [&](const snow_track& other) { return &other != this && overlaps(other); });
}

bool snow_track::lies_on_snow() const {
    // The first bank whose top is within 1 of z and which the print overlaps decides alone: moved
    // 8 units each way, the print must still overlap it.
    for (const platform& bank : game.room.all<platform>()) {
        if (std::abs(bank.z2 - z) >= same_height || !overlaps(bank)) continue;
        return std::ranges::all_of(std::array{0, 90, 180, 270},
                                   [&](double way) { return overlaps(bank, along(way, edge_margin)); });
    }
    return z <= same_height &&
           std::ranges::none_of(game.room.all<dirt>(), [&](const dirt& patch) { return overlaps(patch); });
}

} // namespace fobby
