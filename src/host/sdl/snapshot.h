#pragma once

#include "host/colour.h"

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace fobby {

struct png_options {
    glm::ivec2 size{};       // scaled down to this; the frame's own size when left out
    bool with_alpha = false; // clear where nothing was drawn; the frame's background must have been black
};

/// The pixels of a finished frame.
struct snapshot {
    colour at(int x, int y) const;
    bool save_png(const std::string& path, const png_options& options = {}) const;

    glm::ivec2 size{};
    std::vector<glm::u8vec4> pixels; // premultiplied, from the bottom row up
};

} // namespace fobby
