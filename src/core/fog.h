/*
 * Holds the fog record, its presets and the two functions that lead from a scene to its fog.
 */
#pragma once

#include "core/records.h"
#include "host/colour.h"

namespace fobby {

// The numbers are indices into the table behind fog_of, so a new preset needs its row there.
enum class fog_preset {
    summer_night = 0,
    winter_day = 1,
    winter_day_far = 2,
    summer_night_teleporters = 3,
    summer_night_translucent = 4,
    summer_day = 5,
    winter_night = 6,
    winter_night_glitter = 7, // and ice
    winter_night_far = 8,
    winter_day_glitter = 9, // and ice
    rain = 10,
};

struct fog {
    colour tint = black;
    double start = 0;
    double end = 1;
    bool daylight = false;
};

fog fog_of(fog_preset preset, room_id room, bool with_shaders);

fog_preset preset_of(const level_look& scene);

} // namespace fobby
