#pragma once

#include "host/renderer.h"
#include "host/sdl/gl_handles.h"

#include <filesystem>
#include <memory>
#include <string>

namespace fobby {

/// Shared, so that a texture outlives the batch that is still waiting to be drawn with it.
using shared_texture = std::shared_ptr<const gl_texture>;

/// A picture file as a premultiplied, mipmapped texture.
struct gl_picture final : uploaded_texture {
    /// Empty when the file is missing or no picture. Colour blocks are kept in `kept` from one start to the next,
    /// where it is given.
    static std::unique_ptr<gl_picture> load(const std::string& path, picture_use use,
                                            const std::filesystem::path& kept = {});

    vec2 size() const override { return pixels; }

    shared_texture image = std::make_shared<gl_texture>();
    vec2 pixels{};
    bool is_opaque = true;
};

} // namespace fobby
