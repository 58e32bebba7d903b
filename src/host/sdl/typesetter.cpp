/*
 * Measures lines of text and queues them as one textured quad per glyph. Both go through the same
 * walk along the line, which works in ems, so a drawn line advances by just the width that was
 * measured, whatever the grid. The grid decides only the pixel size of the glyphs and the height
 * of the baseline, so it must be set before drawing.
 */
#include "host/sdl/typesetter.h"

#include "host/sdl/quad.h"
#include "host/utf8.h"

namespace fobby {
namespace {

constexpr std::string_view medium_font = "fonts/Quicksand-Medium.ttf";
constexpr std::string_view bold_font = "fonts/Quicksand-Bold.ttf";

char32_t take_or_end(std::string_view& line) {
    return line.empty() ? font_face::end_of_line : take_character(line);
}

/// Calls `visit(character, ems from the start)` along a line, and returns its width in ems.
double walk_line(font_face& font, std::string_view line, auto visit) {
    double pen = 0;
    for (char32_t character = take_or_end(line); character != font_face::end_of_line;) {
        const char32_t next = take_or_end(line);
        visit(character, pen);
        pen += font.advance(character, next);
        character = next;
    }
    return pen;
}

} // namespace

typesetter::typesetter(const asset_folder& assets)
    : medium(assets.path_of(medium_font)), bold(assets.path_of(bold_font)) {
    if (!bold.is_open()) font_failure = assets.complaint_about(bold_font);
    // Checked last, so its complaint is the one kept when both fonts fail.
    if (!medium.is_open()) font_failure = assets.complaint_about(medium_font);
}

double typesetter::width(std::string_view line, typeface face) {
    return face.size * walk_line(font_of(face), line, [](char32_t, double) {});
}

void typesetter::draw(draw_queue& queue, std::string_view line, typeface face, vec2 baseline, rgba tint) {
    const double wanted_pixels = std::round(face.size * grid.pixels_per_unit);
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(wanted_pixels >= 1)) return;
    const double pixel_size = std::min<double>(wanted_pixels, glyph_atlas::largest_pixel_size);
    // Units per atlas pixel. Text larger than the atlas allows is stretched: 200 wanted pixels
    // from glyphs of 100 would double each one.
    const double scale = wanted_pixels / pixel_size / grid.pixels_per_unit;
    // Puts the baseline on a whole pixel row: with top 0 and 2 pixels per unit, 10.3 becomes 10.5.
    const double y = grid.top + std::round((baseline.y - grid.top) * grid.pixels_per_unit) / grid.pixels_per_unit;

    font_face& font = font_of(face);
    draw_state state{.variant = {.textured = true}, .sampler = sampling::glyphs};
    walk_line(font, line, [&](char32_t character, double ems) {
        const atlas_glyph& glyph = atlas.find(font, character, static_cast<int>(pixel_size));
        const vec2 pen(baseline.x + ems * face.size, y);
        state.image = atlas.page();
        queue.add(state,
                  quad(rectangle::at(pen + glyph.quad.corner() * scale, glyph.quad.size() * scale), glyph.uv, tint));
    });
}

} // namespace fobby
