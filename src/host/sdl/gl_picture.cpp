#include "host/sdl/gl_picture.h"

#include "host/sdl/sdl_handles.h"
#include "host/sdl/vertex_buffer.h"

#include <SDL_image.h>

#include <algorithm>

namespace fobby {
namespace {

sdl_surface read_rgba(const std::string& path) {
    sdl_surface file(IMG_Load(path.c_str()));
    if (!file || file->format->format == SDL_PIXELFORMAT_RGBA32) return file;
    return sdl_surface(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

void premultiply(std::span<rgba> texels) {
    for (rgba& texel : texels) texel = rgba((glm::ivec3(texel) * int{texel.a} + full_level / 2) / full_level, texel.a);
}

} // namespace

std::unique_ptr<gl_picture> gl_picture::load(const std::string& path) {
    const sdl_surface file = read_rgba(path);
    if (!file) return nullptr;
    const std::span texels(static_cast<rgba*>(file->pixels), static_cast<std::size_t>(file->w) * file->h);

    auto picture = std::make_unique<gl_picture>();
    picture->pixels = {file->w, file->h};
    picture->is_opaque = std::ranges::all_of(texels, [](rgba texel) { return texel.a == full_level; });
    if (!picture->is_opaque) premultiply(texels);

    glBindTexture(GL_TEXTURE_2D, *picture->image);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, file->w, file->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    return picture;
}

} // namespace fobby
