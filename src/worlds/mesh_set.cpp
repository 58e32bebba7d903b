/*
 * Fills the empty slots of `game.mesh_handles`. A mesh that was skipped lives only as long as the
 * set that built it.
 */
#include "worlds/mesh_set.h"

#include "core/game.h"
#include "meshes/catalogue.h"

namespace fobby {

mesh_set::mesh_set(fobby::game& game, std::span<const mesh_id> wanted) : game(game) {
    for (const mesh_id id : wanted) {
        if (game.mesh_handles[id]) continue;
        game.mesh_handles[id] = mesh_end(game.host.renderer(), build_mesh(id));
        built.push_back(id);
    }
}

mesh_set::~mesh_set() {
    for (const mesh_id id : built) game.mesh_handles[id].reset();
}

} // namespace fobby
