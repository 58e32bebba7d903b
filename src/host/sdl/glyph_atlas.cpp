#include "host/sdl/glyph_atlas.h"

#include <algorithm>
#include <array>

namespace fobby {
namespace {

// A page starts low, since the text of every screen at 1280 x 720 takes half of 256 rows; each page that fills up gives
// way to one twice as high, up to a square.
constexpr int page_width = 2048;
constexpr int first_page_height = 256;
constexpr glm::ivec2 margin{font_face::oversampling, 1}; // a clear pixel around each glyph, for its edge to fade into

rectangle divided(glm::ivec2 corner, glm::ivec2 size, vec2 divisor) {
    return rectangle::at(vec2(corner) / divisor, vec2(size) / divisor);
}

} // namespace

const atlas_glyph& glyph_atlas::find(font_face& face, char32_t character, int pixel_size) {
    const std::tuple key(pixel_size, character, &face);
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    const atlas_glyph added = add(face.rasterise(character, pixel_size));
    return glyphs[key] = added;
}

atlas_glyph glyph_atlas::add(const glyph_image& glyph) {
    const glm::ivec2 cell = glyph.size + 2 * margin;
    const glm::ivec2 corner = make_room(cell);
    const glm::ivec2 ink = corner + margin;
    glBindTexture(GL_TEXTURE_2D, *image);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, ink.x, ink.y, glyph.size.x, glyph.size.y, GL_RED, GL_UNSIGNED_BYTE,
                    glyph.coverage.data());
    return {divided(glyph.offset - margin, cell, {font_face::oversampling, 1}), divided(corner, cell, page_size)};
}

glm::ivec2 glyph_atlas::make_room(glm::ivec2 size) {
    if (cursor.x + size.x > page_size.x) {
        cursor = {0, cursor.y + row_height};
        row_height = 0;
    }
    if (!image || cursor.y + size.y > page_size.y) start_page();
    const glm::ivec2 corner = cursor;
    cursor.x += size.x;
    row_height = std::max(row_height, size.y);
    return corner;
}

/// A new texture, since text that waits to be drawn still needs the old one.
void glyph_atlas::start_page() {
    const int height = image ? std::min(2 * page_size.y, page_width) : first_page_height;
    *this = {};
    page_size = {page_width, height};
    image = std::make_shared<gl_texture>();
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(page_size.x) * page_size.y);
    constexpr std::array<GLint, 4> as_premultiplied_white = {GL_RED, GL_RED, GL_RED, GL_RED};
    glBindTexture(GL_TEXTURE_2D, *image);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, as_premultiplied_white.data());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page_size.x, page_size.y, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
}

} // namespace fobby
