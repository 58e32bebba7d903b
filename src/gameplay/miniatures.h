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

inline constexpr draw_options both_sides{.two_sided = true};

inline transform sized(double scale, vec3 offset = {}) {
    return transform().scale(scale).move(offset);
}

inline transform stood_up(const transform& lying, double angle, double lift) {
    return lying.turn_y(angle).move(0, 0, lift);
}

/// How a hidden model looks in its level.
struct miniature {
    enum class motion { tilted, spun };

    motion turns = motion::spun;
    std::vector<miniature_part> parts;
};

/// Has no parts for an id that is no model's.
miniature miniature_of(model_id model);

std::vector<mesh_id> meshes_of(const std::vector<miniature_part>& made_of);

/// What a level has to build to draw its hidden model.
std::vector<mesh_id> miniature_meshes(model_id model);

} // namespace fobby
