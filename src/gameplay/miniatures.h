#pragma once

#include "core/model_id.h"
#include "core/render_state.h"

#include <vector>

namespace fobby {

struct miniature_part {
    mesh_id shape;
    transform pose{}; // about the miniature's centre
    draw_options options{};
};

/// How a hidden model looks in its level.
struct miniature {
    enum class motion { tilted, spun };

    motion turns = motion::spun;
    std::vector<miniature_part> parts;
};

/// Has no parts for an id that is no model's.
miniature miniature_of(model_id model);

/// What a level has to build for its hidden model, the shine included.
std::vector<mesh_id> miniature_meshes(model_id model);

} // namespace fobby
