#include "host/sdl/gl_picture.h"

#include "host/sdl/colour_blocks.h"
#include "host/sdl/png_rows.h"
#include "host/sdl/vertex_buffer.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace fobby {
namespace {

/// A picture is read and goes over in bands, so that a large one is never whole in memory.
constexpr int band_rows = 64; // a multiple of 4, so that a band halves into whole rows and codes into whole blocks

bool has_texture_storage() {
    return epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
}

/// A picture with no alpha channel that is drawn flat is held in colour blocks where the driver can sample them, at an
/// eighth of the memory; their few steps of colour are not seen. The ground is sampled fastest from plain texels. Room
/// for blocks is made without pixels to fill it from, which only texture storage is sure to take.
bool can_hold_blocks() {
    return has_texture_storage() && epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
}

using texel_rows = std::vector<rgba>;

/// Fills rows of the bound texture's `level` from the row `top` down.
void send_rows(int level, int top, glm::ivec2 size, std::span<const rgba> texels, bool as_blocks) {
    if (!as_blocks) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return;
    }
    const std::vector<colour_block> blocks = colour_blocks(texels, size.x);
    glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, top, size.x, size.y, GL_COMPRESSED_RGB_S3TC_DXT1_EXT,
                              static_cast<GLsizei>(blocks.size() * sizeof(colour_block)), blocks.data());
}

void premultiply(std::span<rgba> texels) {
    for (rgba& texel : texels) texel = rgba((glm::ivec3(texel) * int{texel.a} + full_level / 2) / full_level, texel.a);
}

/// `rows` rows of the next smaller level, each texel the mean of the four under it. An odd last row or column is
/// left out, since OpenGL rounds the sizes of the smaller levels down.
texel_rows halved(std::span<const rgba> picture, glm::ivec2 size, int rows) {
    const int columns = std::max(size.x / 2, 1);
    texel_rows smaller;
    smaller.reserve(static_cast<std::size_t>(columns) * rows);
    const auto at = [&](int x, int y) {
        return glm::uvec4(
            picture[static_cast<std::size_t>(std::min(y, size.y - 1)) * size.x + std::min(x, size.x - 1)]);
    };
    for (int y = 0; y < 2 * rows; y += 2)
        for (int x = 0; x < 2 * columns; x += 2)
            smaller.emplace_back((at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1) + 2U) / 4U);
    return smaller;
}

/// The rows that a band of `rows` halves into, of a picture `picture_height` high, which stays one row high at least.
int halved_rows(int rows, int picture_height) {
    return picture_height == 1 ? 1 : rows / 2;
}

/// Fills the bound texture with the band of `rows` that starts at the row `top` of a picture `size` large, and returns
/// whether the band is opaque. The band's half goes on the end of `next_level`.
bool upload_band(std::span<rgba> texels, int top, glm::ivec2 size, texel_rows& next_level, bool as_blocks) {
    const glm::ivec2 band{size.x, static_cast<int>(texels.size()) / size.x};
    const bool is_opaque = std::ranges::all_of(texels, [](rgba texel) { return texel.a == full_level; });
    if (!is_opaque) premultiply(texels);
    send_rows(0, top, band, texels, as_blocks);
    std::ranges::copy(halved(texels, band, halved_rows(band.y, size.y)), std::back_inserter(next_level));
    return is_opaque;
}

/// The mipmaps are made here rather than by the driver, which may keep a picture's memory long after it is deleted.
void upload_smaller_levels(texel_rows level_texels, glm::ivec2 size, bool as_blocks) {
    for (int level = 1;; ++level) {
        size = glm::max(size / 2, 1);
        send_rows(level, 0, size, level_texels, as_blocks);
        if (size == glm::ivec2(1)) return;
        level_texels = halved(level_texels, size, halved_rows(size.y, size.y));
    }
}

/// Room for every level at once. Given one level at a time, a driver may first make a texture of the largest alone and
/// then copy it into one of them all, holding both for a while.
void make_room_for_levels(bool as_blocks, glm::ivec2 size) {
    int levels = 1;
    for (int side = std::max(size.x, size.y); side > 1; side /= 2) ++levels;
    if (has_texture_storage()) {
        glTexStorage2D(GL_TEXTURE_2D, levels, as_blocks ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT : GL_RGBA8, size.x, size.y);
        return;
    }
    for (int level = 0; level < levels; ++level, size = glm::max(size / 2, 1))
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

} // namespace

std::unique_ptr<gl_picture> gl_picture::load(const std::string& path, picture_use use) {
    png_rows file(path);
    if (!file.is_open()) return nullptr;
    const glm::ivec2 size = file.size();

    auto picture = std::make_unique<gl_picture>();
    picture->pixels = size;
    const bool as_blocks = !file.has_alpha() && use == picture_use::flat && can_hold_blocks();
    glBindTexture(GL_TEXTURE_2D, *picture->image);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    make_room_for_levels(as_blocks, size);
    texel_rows band(static_cast<std::size_t>(size.x) * band_rows);
    texel_rows level_one;
    level_one.reserve(static_cast<std::size_t>(std::max(size.x / 2, 1)) * std::max(size.y / 2, 1));
    for (int top = 0; top < size.y; top += band_rows) {
        const std::span rows(band.data(), static_cast<std::size_t>(size.x) * std::min(band_rows, size.y - top));
        if (!file.read(rows)) return nullptr;
        picture->is_opaque &= upload_band(rows, top, size, level_one, as_blocks);
    }
    upload_smaller_levels(std::move(level_one), size, as_blocks);
    return picture;
}

} // namespace fobby
