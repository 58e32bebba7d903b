/*
 * Chooses a room's fog in two steps: preset_of turns the scene's look and rain into a preset, and
 * fog_of turns the preset into a colour and distances, with two exceptions for summer days.
 */
#include "core/fog.h"

namespace fobby {
namespace {

constexpr colour frost{198, 207, 221};
constexpr colour dusk{40, 53, 69};

// Indexed by the value of fog_preset, so the rows must keep that order: the one daylight row, at
// index 5, is summer_day.
constexpr std::array<fog, 11> presets{{
    {black, 180, 350},
    {frost, 300, 1200},
    {frost, 400, 2000},
    {black, 230, 500},
    {black, 230, 400},
    {{30, 26, 13}, 400, 2000, true},
    {dusk, 50, 1000},
    {dusk, 170, 1200},
    {dusk, 400, 1500},
    {{219, 225, 234}, 110, 900},
    {dusk, 400, 1500},
}};

constexpr fog sunset{{242, 128, 13}, 400, 2000};
constexpr fog summer_day_without_shaders{{0, 17, 0}, 400, 1500};

} // namespace

fog fog_of(fog_preset preset, room_id room, bool with_shaders) {
    // Tested before the shaders, so a sunset room keeps this fog without them too.
    if (preset == fog_preset::summer_day && is_sunset_room(room)) return sunset;
    if (preset == fog_preset::summer_day && !with_shaders) return summer_day_without_shaders;
    return presets.at(static_cast<std::size_t>(preset));
}

fog_preset preset_of(const level_look& scene) {
    switch (scene.current()) {
    case look::winter_day: return fog_preset::winter_day;
    case look::summer_night: return fog_preset::summer_night;
    case look::winter_night: return fog_preset::winter_night;
    case look::summer_day: break;
    }
    return scene.level_rain ? fog_preset::rain : fog_preset::summer_day;
}

} // namespace fobby
