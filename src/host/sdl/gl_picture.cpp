#include "host/sdl/gl_picture.h"

#include "host/sdl/sdl_handles.h"
#include "host/sdl/vertex_buffer.h"

#include <SDL_image.h>

#include <algorithm>

namespace fobby {
namespace {

/// A picture goes over in bands, so that a large one is never in memory twice at full depth.
constexpr int band_rows = 64;

void premultiply(std::span<rgba> texels) {
    for (rgba& texel : texels) texel = rgba((glm::ivec3(texel) * int{texel.a} + full_level / 2) / full_level, texel.a);
}

/// Fills the bound texture from the row `top` down, and returns whether that band is opaque.
bool upload_band(SDL_Surface& file, int top, SDL_Surface& band) {
    const SDL_Rect rows{0, top, file.w, std::min(band.h, file.h - top)};
    SDL_FillRect(&band, nullptr, 0);
    SDL_BlitSurface(&file, &rows, &band, nullptr);

    const std::span texels(static_cast<rgba*>(band.pixels), static_cast<std::size_t>(rows.w) * rows.h);
    const bool is_opaque = std::ranges::all_of(texels, [](rgba texel) { return texel.a == full_level; });
    if (!is_opaque) premultiply(texels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, rows.w, rows.h, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return is_opaque;
}

} // namespace

std::unique_ptr<gl_picture> gl_picture::load(const std::string& path) {
    const sdl_surface file(IMG_Load(path.c_str()));
    if (!file) return nullptr;
    const sdl_surface band(SDL_CreateRGBSurfaceWithFormat(0, file->w, band_rows, 32, SDL_PIXELFORMAT_RGBA32));
    if (!band) return nullptr;
    SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);

    auto picture = std::make_unique<gl_picture>();
    picture->pixels = {file->w, file->h};
    glBindTexture(GL_TEXTURE_2D, *picture->image);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, file->w, file->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (int top = 0; top < file->h; top += band_rows) picture->is_opaque &= upload_band(*file, top, *band);
    glGenerateMipmap(GL_TEXTURE_2D);
    return picture;
}

} // namespace fobby
