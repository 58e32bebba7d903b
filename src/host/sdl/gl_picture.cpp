#include "host/sdl/gl_picture.h"

#include "host/sdl/png_rows.h"
#include "host/sdl/vertex_buffer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

namespace fobby {
namespace {

/// A picture is read and goes over in bands, so that a large one is never whole in memory.
constexpr int band_rows = 64; // even, so that each band halves into whole rows

/// A large picture with no alpha channel is a backdrop, and is held at 16 bits a texel, dithered: that halves its
/// memory, and a grain of a 32nd is not seen at that size. Small ones are tiled over the ground, where 8-bit texels are
/// sampled fastest.
constexpr int smallest_packed_picture = 1024 * 1024; // texels

using texel_rows = std::vector<rgba>;
using packed_texel = std::uint16_t; // red, green and blue in 5, 6 and 5 bits

/// Ordered dither in a 4 x 4 pattern, so that a slow gradient shows no bands.
std::vector<packed_texel> packed(std::span<const rgba> texels, int width, int top) {
    static constexpr std::array<int, 16> pattern = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    std::vector<packed_texel> packed_texels(texels.size());
    for (std::size_t at = 0; at < texels.size(); ++at) {
        const auto x = static_cast<int>(at % width);
        const auto y = static_cast<int>(top + at / width);
        const int nudge = 2 * pattern[(y % 4) * 4 + x % 4] + 1; // in 32nds of a step
        const auto level = [&](int value, int bits) {
            const int steps = (1 << bits) - 1;
            return (value * steps * 32 + nudge * full_level) / (full_level * 32);
        };
        const rgba texel = texels[at];
        packed_texels[at] =
            static_cast<packed_texel>(level(texel.r, 5) << 11 | level(texel.g, 6) << 5 | level(texel.b, 5));
    }
    return packed_texels;
}

/// Fills rows of the bound texture's `level` from the row `top` down.
void send_rows(int level, int top, glm::ivec2 size, std::span<const rgba> texels, bool pack) {
    if (pack)
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, size.x, size.y, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                        packed(texels, size.x, top).data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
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
bool upload_band(std::span<rgba> texels, int top, glm::ivec2 size, texel_rows& next_level, bool pack) {
    const glm::ivec2 band{size.x, static_cast<int>(texels.size()) / size.x};
    const bool is_opaque = std::ranges::all_of(texels, [](rgba texel) { return texel.a == full_level; });
    if (!is_opaque) premultiply(texels);
    send_rows(0, top, band, texels, pack);
    std::ranges::copy(halved(texels, band, halved_rows(band.y, size.y)), std::back_inserter(next_level));
    return is_opaque;
}

/// The mipmaps are made here rather than by the driver, which may keep a picture's memory long after it is deleted.
void upload_smaller_levels(texel_rows level_texels, glm::ivec2 size, bool pack) {
    for (int level = 1;; ++level) {
        size = glm::max(size / 2, 1);
        send_rows(level, 0, size, level_texels, pack);
        if (size == glm::ivec2(1)) return;
        level_texels = halved(level_texels, size, halved_rows(size.y, size.y));
    }
}

/// Room for every level at once. Given one level at a time, a driver may first make a texture of the largest alone and
/// then copy it into one of them all, holding both for a while.
void make_room_for_levels(GLint format, glm::ivec2 size) {
    int levels = 1;
    for (int side = std::max(size.x, size.y); side > 1; side /= 2) ++levels;
    if (epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage")) {
        glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
        return;
    }
    for (int level = 0; level < levels; ++level, size = glm::max(size / 2, 1))
        glTexImage2D(GL_TEXTURE_2D, level, format, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

} // namespace

std::unique_ptr<gl_picture> gl_picture::load(const std::string& path) {
    png_rows file(path);
    if (!file.is_open()) return nullptr;
    const glm::ivec2 size = file.size();

    auto picture = std::make_unique<gl_picture>();
    picture->pixels = size;
    const bool pack = !file.has_alpha() && size.x * size.y >= smallest_packed_picture;
    const GLint format = pack ? GL_RGB565 : GL_RGBA8;
    glBindTexture(GL_TEXTURE_2D, *picture->image);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    make_room_for_levels(format, size);
    texel_rows band(static_cast<std::size_t>(size.x) * band_rows);
    texel_rows level_one;
    level_one.reserve(static_cast<std::size_t>(std::max(size.x / 2, 1)) * std::max(size.y / 2, 1));
    for (int top = 0; top < size.y; top += band_rows) {
        const std::span rows(band.data(), static_cast<std::size_t>(size.x) * std::min(band_rows, size.y - top));
        if (!file.read(rows)) return nullptr;
        picture->is_opaque &= upload_band(rows, top, size, level_one, pack);
    }
    upload_smaller_levels(std::move(level_one), size, pack);
    return picture;
}

} // namespace fobby
