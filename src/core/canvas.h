#pragma once

#include "core/picture_store.h"
#include "core/render_state.h"

#include <string_view>
#include <vector>

namespace fobby {

/// A face and its line box, in design units. Capitals sit a little below the middle, and layouts allow for that.
struct font {
    typeface face;
    double line_height = 0;
    double baseline = 0; // below the top of the box
};

inline constexpr font fnt_small{{false, 17}, 26, 21};
inline constexpr font fnt_medium{{false, 22}, 33, 27.5};
inline constexpr font fnt_medium_bold{{true, 22}, 33, 27.5};
inline constexpr font fnt_large{{true, 40}, 80, 51};
inline constexpr font fnt_hud{{true, 52}, 90, 63};

enum class halign { left, centre, right };
enum class valign { top, middle, bottom };

struct text_style {
    fobby::font font = fnt_medium;
    halign across = halign::left;
    valign down = valign::top;
    double scale = 1;
    colour tint = white;
    double alpha = 1;
    double line_spacing = 27;   // these two are in unscaled units
    double wrap_width = 100000; // a line breaks at a space before it grows wider
};

/// One colour, or two that blend: from top to bottom in a box, and from centre to rim in a circle.
struct paint {
    paint(colour only, double alpha = 1) : paint(only, only, alpha) {} // NOLINT(google-explicit-constructor)
    paint(colour first, colour second, double alpha = 1) : first(first), second(second), alpha(alpha) {}

    colour first;
    colour second;
    double alpha;
};

struct picture_style {
    int frame = 0;
    colour tint = white;
    double alpha = 1;
};

/// Flat drawing on the screen layer. Its first use in a viewport ends the 3D view there.
class canvas {
public:
    canvas(renderer& target, render_state& state, picture_store& pictures);

    void draw_rectangle(const rectangle& box, const paint& fill) { draw_rounded(box, 0, fill); }
    void draw_rounded(const rectangle& box, double radius, const paint& fill);
    void draw_circle(vec2 centre, double radius, const paint& fill);
    void draw_triangle(vec2 a, vec2 b, vec2 c, colour tint);
    void draw_picture(picture which, const rectangle& box, const picture_style& style = {});

    /// "#" breaks a line.
    void draw_text(vec2 anchor, std::string_view text, const text_style& style);
    void draw_outlined_text(vec2 anchor, std::string_view text, const text_style& style, double outline);
    /// In unscaled units. An empty text has no height.
    vec2 text_size(std::string_view text, const text_style& style);

private:
    void draw_fan(const vertex& hub, const std::vector<vertex>& edge);
    void draw_triangles(std::span<const vertex> corners, const uploaded_texture* surface = nullptr);
    /// Into `lines`, whose earlier contents it drops.
    void break_lines(std::string_view text, const text_style& style);
    std::string_view take_fitting_words(std::string_view& paragraph, const text_style& style);

    renderer& target;
    render_state& state;
    picture_store& pictures;

    // Kept from one drawing to the next, so that a frame asks the heap for nothing.
    std::vector<std::string_view> lines;
    std::vector<vec2> outline;
    std::vector<vertex> rim;
    std::vector<vertex> fan;
};

} // namespace fobby
