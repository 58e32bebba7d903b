#pragma once

#include "core/picture.h"
#include "gameplay/miniatures.h"

namespace fobby {

/// How the gallery and the viewer show a hidden model.
struct exhibit {
    picture icon = picture::none;
    std::vector<miniature_part> parts{}; // seen first from the east
    colour backdrop = rgb(0x6289b0);
};

/// Has neither icon nor parts for an id that is no model's.
exhibit model_catalogue(model_id model);

} // namespace fobby
