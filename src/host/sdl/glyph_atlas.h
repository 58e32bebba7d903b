#pragma once

#include "host/rectangle.h"
#include "host/sdl/font_face.h"
#include "host/sdl/gl_picture.h"

#include <map>
#include <tuple>

namespace fobby {

struct atlas_glyph {
    rectangle quad; // in pixels from the pen on the baseline
    rectangle uv;
};

/// The glyphs drawn lately, each at the size it was drawn at, on one texture that is started afresh, and higher, when
/// it is full.
class glyph_atlas {
public:
    static constexpr int largest_pixel_size = 160;

    const atlas_glyph& find(font_face& face, char32_t character, int pixel_size);
    /// Holds the glyph found last.
    const shared_texture& page() const { return image; }

private:
    atlas_glyph add(const glyph_image& glyph);
    glm::ivec2 make_room(glm::ivec2 size);
    void start_page();

    shared_texture image;
    std::map<std::tuple<int, char32_t, const font_face*>, atlas_glyph> glyphs;
    glm::ivec2 page_size{};
    glm::ivec2 cursor{};
    int row_height = 0;
};

} // namespace fobby
