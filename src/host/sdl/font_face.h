#pragma once

#include "host/sdl/sdl_handles.h"

#include <SDL_ttf.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace fobby {

/// The ink of one glyph.
struct glyph_image {
    glm::ivec2 offset{}; // of its top left corner from the pen on the baseline
    glm::ivec2 size{};
    std::vector<std::uint8_t> coverage;
};

/// One font file: it measures at a size of its own, so that a text's width is the same share of the em at every size.
class font_face {
public:
    /// Glyphs come this many times too wide, so that they stay sharp wherever between two pixels they start.
    static constexpr int oversampling = 2;
    static constexpr char32_t end_of_line = 0;

    explicit font_face(const std::string& path);

    bool is_open() const { return ruler && pen; }
    /// How far the pen moves after `character` when `next` follows it, in ems.
    double advance(char32_t character, char32_t next);
    glyph_image rasterise(char32_t character, int pixel_size);

private:
    struct library_use {
        library_use() { TTF_Init(); }
        library_use(const library_use&) = delete;
        library_use& operator=(const library_use&) = delete;
        ~library_use() { TTF_Quit(); }
    };

    Uint16 drawable(char32_t character) const;
    int width_between_bars(std::initializer_list<char32_t> characters) const;

    library_use library;
    sdl_handle<TTF_Font, TTF_CloseFont> ruler;
    sdl_handle<TTF_Font, TTF_CloseFont> pen;
    int pen_size = 0;
    std::unordered_map<std::uint32_t, double> advances; // by pair of characters
};

} // namespace fobby
