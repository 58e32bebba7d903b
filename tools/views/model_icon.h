#pragma once

#include "core/model_id.h"
#include "views/studio.h"

namespace fobby {

/// A hidden model with a pale outline, filling a clear square. It is several times as large as an icon is stored.
snapshot model_icon(studio& set, model_id model);

} // namespace fobby
