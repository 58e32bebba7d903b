#pragma once

#include "host/renderer.h"

namespace fobby {

/// The uniform "u_params" of the fog shaders, with all worked out that is the same for every pixel. The names of its
/// elements are in assets/shaders/scene.glsl.
glm::mat4 pack_fog_params(const shader_params& params);

} // namespace fobby
