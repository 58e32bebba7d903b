/*
 * Measures and draws the glyphs of a font file that is opened twice. The ruler stays at one size
 * without hinting and gives advances in ems, which are remembered by pair; the pen changes size
 * and draws. Both go through `drawable`, so a character that the font lacks is measured as the
 * same question mark that is drawn for it.
 */
#include "host/sdl/font_face.h"

#include <algorithm>

namespace fobby {
namespace {

constexpr int ruler_size = 1000;
constexpr int dots_per_inch = 72; // at which a point is a pixel

// A shaded surface has one byte for each pixel, 0 for the background up to 255 for full ink. Its
// rows are `pitch` bytes apart, which can be more than its width.
std::uint8_t coverage_at(const SDL_Surface& shaded, int x, int y) {
    return static_cast<const std::uint8_t*>(shaded.pixels)[y * shaded.pitch + x];
}

SDL_Rect ink_of(const SDL_Surface& shaded) {
    std::vector<SDL_Point> inked;
    for (int y = 0; y < shaded.h; ++y)
        for (int x = 0; x < shaded.w; ++x)
            if (coverage_at(shaded, x, y) > 0) inked.push_back({x, y});
    // Without ink, as in a space, this stays all zero, and the cropped image has no size.
    SDL_Rect ink{};
    SDL_EnclosePoints(inked.data(), static_cast<int>(inked.size()), nullptr, &ink);
    return ink;
}

glyph_image cropped(const SDL_Surface& shaded, glm::ivec2 pen_position) {
    const SDL_Rect ink = ink_of(shaded);
    glyph_image image{.offset = glm::ivec2(ink.x, ink.y) - pen_position, .size = {ink.w, ink.h}};
    for (int y = ink.y; y < ink.y + ink.h; ++y)
        for (int x = ink.x; x < ink.x + ink.w; ++x) image.coverage.push_back(coverage_at(shaded, x, y));
    return image;
}

} // namespace

font_face::font_face(const std::string& path)
    : ruler(TTF_OpenFont(path.c_str(), ruler_size)), pen(TTF_OpenFont(path.c_str(), ruler_size)) {
    if (!is_open()) return;
    TTF_SetFontHinting(ruler.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(pen.get(), TTF_HINTING_LIGHT);
}

double font_face::advance(char32_t character, char32_t next) {
    // The key below has 16 bits for each character. `drawable` gives nothing larger, so this calls
    // itself once at most.
    if (std::max(character, next) > UINT16_MAX) return advance(drawable(character), drawable(next));
    // A followed by V has the key 0x00410056. If "|AV|" is 1500 wide and "|V|" is 900, A advances
    // by 0.6 em, kerning included; the bars cancel out.
    const auto [known, is_new] = advances.try_emplace(character << 16 | next);
    // The font's kerning is only applied to whole strings, so a pair is measured as one.
    if (is_new)
        known->second = (width_between_bars({character, next}) - width_between_bars({next})) / (1.0 * ruler_size);
    return known->second;
}

glyph_image font_face::rasterise(char32_t character, int pixel_size) {
    // Only the horizontal resolution is multiplied: at a pixel size of 20, an em is 40 pixels wide
    // and 20 high.
    if (pixel_size != pen_size) TTF_SetFontSizeDPI(pen.get(), pixel_size, dots_per_inch * oversampling, dots_per_inch);
    pen_size = pixel_size;

    const Uint16 glyph = drawable(character);
    const sdl_surface shaded(TTF_RenderGlyph_Shaded(pen.get(), glyph, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!shaded) return {};
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics(pen.get(), glyph, &left, nullptr, nullptr, &top, nullptr);
    // Ink that reaches left of the pen or above the ascent shifts the pen within the surface. With
    // `left` at -3 the pen is in column 3; with an ascent of 30 and a `top` of 34 the baseline is
    // 34 rows down.
    return cropped(*shaded, {std::max(0, -left), std::max(TTF_FontAscent(pen.get()), top)});
}

Uint16 font_face::drawable(char32_t character) const {
    const bool provided = character <= UINT16_MAX && TTF_GlyphIsProvided32(ruler.get(), character);
    return provided || character == end_of_line ? static_cast<Uint16>(character) : u'?';
}

/// The bars kern with nothing, and keep ink that overhangs its glyph out of the measure.
int font_face::width_between_bars(std::initializer_list<char32_t> characters) const {
    std::vector<Uint16> text = {u'|'};
    for (const char32_t character : characters)
        if (character != end_of_line) text.push_back(drawable(character));
    text.insert(text.end(), {u'|', 0});
    int width = 0;
    TTF_SizeUNICODE(ruler.get(), text.data(), &width, nullptr);
    return width;
}

} // namespace fobby
