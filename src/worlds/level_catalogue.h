#pragma once

#include "core/records.h"
#include "core/sound.h"

namespace fobby {

/// The ground of a level, and with it the season whose meshes the level is drawn with.
enum class floor_kind { grass, snow };

/// Where the cameras stand while a level begins and ends.
struct establishing_camera {
    double x = 100;
    double y = 100;
    double z = 200;
    double direction = 315;
};

/// What is fixed about a level, whatever its layout. Its targets are in `challenge_tables`, its name in the texts.
struct level_entry {
    sound music;
    std::optional<look> own_look; // without one, it has the look that was announced for it
    bool rain;
    floor_kind floor;
    model_id model;
    establishing_camera camera;
};

const level_entry& level_catalogue(int level_index);

} // namespace fobby
