#pragma once

#include "meshes/shapes.h"

namespace fobby {

int degenerate_triangles(const mesh_data& mesh);

int triangles_facing(const mesh_data& mesh, vec3 direction);

/// Edges that no neighbouring triangle runs along the other way: the borders of holes and of flipped triangles.
int open_edges(const mesh_data& mesh);

/// Of a closed surface; negative when it faces inward.
double enclosed_volume(const mesh_data& mesh);

} // namespace fobby
