#include "host/sdl/gl_picture.h"

#include "host/sdl/colour_blocks.h"
#include "host/sdl/kept_blocks.h"
#include "host/sdl/png_rows.h"
#include "host/sdl/vertex_buffer.h"

#include <algorithm>
#include <optional>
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

/// Fills rows of the bound texture's `level` from the row `top` down: as colour blocks where they are to be `kept`.
void send_rows(int level, int top, glm::ivec2 size, std::span<const rgba> texels, kept_blocks* kept) {
    if (!kept) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return;
    }
    const std::vector<colour_block> blocks = colour_blocks(texels, size.x);
    kept->keep(level, top, blocks);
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

/// The levels of the bound texture, each filled a band at a time as the one above it is halved, so that no more than a
/// few bands of any level are held at once. The mipmaps are made here rather than by the driver, which may keep a
/// picture's memory long after it is deleted.
class level_chain {
public:
    level_chain(glm::ivec2 size, kept_blocks* kept) : kept(kept) {
        for (levels.push_back({size}); levels.back().size != glm::ivec2(1);)
            levels.push_back({glm::max(levels.back().size / 2, 1)});
    }

    /// The next rows of the largest level.
    void add(std::span<const rgba> rows) { take(0, rows); }

private:
    struct level {
        glm::ivec2 size;
        int sent = 0; // rows
        texel_rows waiting{};
    };

    void take(std::size_t at, std::span<const rgba> rows) {
        level& here = levels[at];
        here.waiting.insert(here.waiting.end(), rows.begin(), rows.end());
        for (;;) {
            const int waiting = static_cast<int>(here.waiting.size()) / here.size.x;
            const bool ends_level = here.sent + waiting == here.size.y;
            if (waiting == 0 || (waiting < band_rows && !ends_level)) return;
            const glm::ivec2 band{here.size.x, std::min(waiting, band_rows)};
            const std::span texels(here.waiting.data(), static_cast<std::size_t>(band.x) * band.y);
            send_rows(static_cast<int>(at), here.sent, band, texels, kept);
            here.sent += band.y;
            if (at + 1 < levels.size()) take(at + 1, halved(texels, band, halved_rows(band.y, here.size.y)));
            here.waiting.erase(here.waiting.begin(), here.waiting.begin() + static_cast<std::ptrdiff_t>(texels.size()));
        }
    }

    kept_blocks* kept;
    std::vector<level> levels;
};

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

/// Every level of the bound texture from the file, read a band at a time; false where the file turns out damaged.
bool send_file(png_rows& file, gl_picture& picture, kept_blocks* kept) {
    const glm::ivec2 size = file.size();
    texel_rows band(static_cast<std::size_t>(size.x) * band_rows);
    level_chain levels(size, kept);
    for (int top = 0; top < size.y; top += band_rows) {
        const std::span rows(band.data(), static_cast<std::size_t>(size.x) * std::min(band_rows, size.y - top));
        if (!file.read(rows)) return false;
        if (!std::ranges::all_of(rows, [](rgba texel) { return texel.a == full_level; })) {
            picture.is_opaque = false;
            premultiply(rows);
        }
        levels.add(rows);
    }
    return true;
}

} // namespace

std::unique_ptr<gl_picture> gl_picture::load(const std::string& path, picture_use use,
                                             const std::filesystem::path& kept) {
    png_rows file(path);
    if (!file.is_open()) return nullptr;
    const glm::ivec2 size = file.size();

    auto picture = std::make_unique<gl_picture>();
    picture->pixels = size;
    const bool as_blocks = !file.has_alpha() && use == picture_use::flat && can_hold_blocks();
    glBindTexture(GL_TEXTURE_2D, *picture->image);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    make_room_for_levels(as_blocks, size);
    std::optional<kept_blocks> blocks;
    if (as_blocks) blocks.emplace(kept, path, size);
    if (blocks && blocks->send()) return picture;
    if (!send_file(file, *picture, blocks ? &*blocks : nullptr)) return nullptr;
    if (blocks) blocks->finish();
    return picture;
}

} // namespace fobby
