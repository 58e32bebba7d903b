#pragma once

#include "core/mesh_id.h"

#include <span>
#include <vector>

namespace fobby {

class game;

/// Some of the game-wide meshes, built for as long as this lives. It frees exactly those that it built.
class mesh_set {
public:
    /// A mesh that is listed twice, or that another set holds, is built only once.
    mesh_set(fobby::game& game, std::span<const mesh_id> wanted);
    mesh_set(const mesh_set&) = delete;
    mesh_set& operator=(const mesh_set&) = delete;
    ~mesh_set();

private:
    fobby::game& game;
    std::vector<mesh_id> built;
};

} // namespace fobby
