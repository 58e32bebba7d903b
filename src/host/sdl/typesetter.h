#pragma once

#include "host/sdl/draw_queue.h"
#include "host/sdl/glyph_atlas.h"

namespace fobby {

/// How the units of a flat view lie on the pixels.
struct pixel_grid {
    double top = 0;
    double pixels_per_unit = 1;
};

/// Turns lines of text into glyphs that are as sharp as the pixels they land on.
class typesetter {
public:
    explicit typesetter(const asset_folder& assets);

    double width(std::string_view line, typeface face);
    void draw(draw_queue& queue, std::string_view line, typeface face, vec2 baseline, rgba tint);
    /// Empty unless a font would not load, and then nothing else may be called.
    const std::string& failure() const { return font_failure; }

    pixel_grid grid;

private:
    font_face& font_of(typeface face) { return face.bold ? bold : medium; }

    font_face medium;
    font_face bold;
    glyph_atlas atlas;
    std::string font_failure;
};

} // namespace fobby
