#include "host/sdl/fog_params.h"

#include <algorithm>

namespace fobby {
namespace {

constexpr double farthest_night_fog = 250;
constexpr int brightest_night_fog = 100;
constexpr double thinnest_fog_band = 0.001;

/// Meshes have no colours of their own for the night, so the fog says when they stand in moonlight.
bool is_night(const shader_params& params) {
    const colour fog = params.fog_colour;
    return !params.daylight && params.fog_start < farthest_night_fog &&
           std::max({fog.red, fog.green, fog.blue}) < brightest_night_fog;
}

} // namespace

glm::mat4 pack_fog_params(const shader_params& params) {
    const glm::vec3 fog = glm::vec3(params.fog_colour.red, params.fog_colour.green, params.fog_colour.blue) / 255.0F;
    const double steepness = 1 / std::max(params.fog_end - params.fog_start, thinnest_fog_band);
    const bool night = is_night(params);
    const bool moonlit = night && params.mode == draw_mode::normal;
    const bool shadowed = params.mode != draw_mode::own_light;
    return {glm::vec4(fog, moonlit), glm::vec4(params.fog_start, steepness, params.daylight, night),
            glm::vec4(params.camera, shadowed), glm::vec4(params.player, params.player_floor)};
}

} // namespace fobby
