/*
 * Draws flat shapes, pictures and wrapped text. Shapes become a ring of vertices that `draw_fan`
 * joins to a middle point, and they reach the renderer, as pictures do, through `draw_triangles`;
 * text goes there line by line. Both paths call `go_flat` first. The member buffers are refilled
 * from one drawing to the next, and `lines` holds views into the caller's text, so its contents
 * must not be used after the call.
 */
#include "core/canvas.h"

#include <algorithm>
#include <cmath>

namespace fobby {
namespace {

constexpr int corner_steps = 8;
constexpr int circle_steps = 64;

vertex flat_vertex(vec2 at, colour tint, double alpha = 1, vec2 uv = {}) {
    return {vec3(at, 0), tint, alpha, uv};
}

void rounded_outline(const rectangle& box, double radius, std::vector<vec2>& outline) {
    const rectangle inner = box.grown(-radius);
    const std::array<vec2, 4> centres{
        {{inner.x2, inner.y1}, {inner.x1, inner.y1}, {inner.x1, inner.y2}, {inner.x2, inner.y2}}};
    // A square corner needs one point, a round one nine, so the outline has 4 or 36 points.
    const int steps = radius > 0 ? corner_steps : 0;
    outline.clear();
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // The division is by `corner_steps`, since `steps` is zero for a square corner.
            outline.push_back(centres[corner] + along(90.0 * corner + 90.0 * step / corner_steps, radius));
        }
    }
}

/// How much of a text's extent lies before its anchor.
double share_before(auto alignment) {
    // Relies on the order of the enumerators: the first gives 0, the middle one 0.5 and the last
    // 1.
    return static_cast<int>(alignment) / 2.0;
}

double block_height(std::size_t lines, const text_style& style) {
    // Only the gaps between lines use the spacing: three lines of `fnt_medium` take 2 * 27 + 33 =
    // 87. Zero is handled apart because `lines - 1` is unsigned and would wrap.
    return lines == 0 ? 0 : static_cast<double>(lines - 1) * style.line_spacing + style.font.line_height;
}

} // namespace

canvas::canvas(renderer& target, render_state& state, picture_store& pictures)
    : target(target), state(state), pictures(pictures) {}

void canvas::draw_rounded(const rectangle& box, double radius, const paint& fill) {
    // A touch layout is taken as a save stores it, and a mangled one may make a box too large to measure.
    const auto measurable = [](double side) { return side > 0 && std::isfinite(side); };
    // Beyond this point the height is positive, so the shading can divide by it.
    if (!measurable(box.width()) || !measurable(box.height())) return;
    const auto shaded = [&](vec2 at) {
        const double down = std::clamp((at.y - box.y1) / box.height(), 0.0, 1.0);
        return flat_vertex(at, merge_colour(fill.first, fill.second, down), fill.alpha);
    };
    // A radius over half the shorter side would turn the inner box inside out: a box of 100 by 20
    // with radius 30 gets 10.
    rounded_outline(box, std::min({radius, box.width() / 2, box.height() / 2}), outline);
    rim.clear();
    for (const vec2 point : outline) rim.push_back(shaded(point));
    draw_fan(shaded(box.centre()), rim);
}

void canvas::draw_circle(vec2 centre, double radius, const paint& fill) {
    rim.clear();
    // Stops one step short of 360 degrees, as `draw_fan` closes the ring itself.
    for (int step = 0; step < circle_steps; ++step) {
        rim.push_back(flat_vertex(centre + along(360.0 * step / circle_steps, radius), fill.second, fill.alpha));
    }
    draw_fan(flat_vertex(centre, fill.first, fill.alpha), rim);
}

void canvas::draw_triangle(vec2 a, vec2 b, vec2 c, colour tint) {
    draw_triangles(std::array{flat_vertex(a, tint), flat_vertex(b, tint), flat_vertex(c, tint)});
}

void canvas::draw_picture(picture which, const rectangle& box, const picture_style& style) {
    const uploaded_texture* surface = pictures.get(which, style.frame);
    if (!surface) return;
    const auto at = [&](double u, double v) {
        // The same pair places the corner in the box and in the texture, so the whole picture is
        // stretched to the box.
        return flat_vertex(box.corner() + box.size() * vec2(u, v), style.tint, style.alpha, {u, v});
    };
    draw_triangles(std::array{at(0, 0), at(1, 0), at(1, 1), at(0, 0), at(1, 1), at(0, 1)}, surface);
}

void canvas::draw_text(vec2 anchor, std::string_view text, const text_style& style) {
    // Text does not pass through `draw_triangles`, so it has to leave the 3D view itself.
    state.go_flat();
    break_lines(text, style);
    const typeface face{style.font.face.bold, style.font.face.size * style.scale};
    // Layout is worked out unscaled, and the offset is scaled when drawn. Two lines of
    // `fnt_medium`, centred vertically, are 60 high, so their baselines lie at 27.5 - 30 = -2.5
    // and then at 24.5.
    double baseline = style.font.baseline - block_height(lines.size(), style) * share_before(style.down);
    for (const std::string_view line : lines) {
        const vec2 offset{-target.text_width(line, style.font.face) * share_before(style.across), baseline};
        // An empty line draws nothing but still moves the baseline on.
        if (!line.empty()) target.draw_text(line, face, anchor + offset * style.scale, style.tint, style.alpha);
        baseline += style.line_spacing;
    }
}

void canvas::draw_outlined_text(vec2 anchor, std::string_view text, const text_style& style, double outline) {
    text_style shadow = style;
    shadow.tint = black;
    // Eight black copies go down first, so that the text itself covers their middles. The
    // outline's width is not affected by the style's scale.
    for (int direction = 0; direction < 360; direction += 45) {
        draw_text(anchor + along(direction, outline), text, shadow);
    }
    draw_text(anchor, text, style);
}

vec2 canvas::text_size(std::string_view text, const text_style& style) {
    break_lines(text, style);
    double width = 0;
    for (const std::string_view line : lines) width = std::max(width, target.text_width(line, style.font.face));
    return {width, block_height(lines.size(), style)};
}

void canvas::draw_fan(const vertex& hub, const std::vector<vertex>& edge) {
    fan.clear();
    for (std::size_t place = 0; place < edge.size(); ++place) {
        // The remainder joins the last point to the first.
        fan.insert(fan.end(), {hub, edge[place], edge[(place + 1) % edge.size()]});
    }
    draw_triangles(fan);
}

void canvas::draw_triangles(std::span<const vertex> corners, const uploaded_texture* surface) {
    state.go_flat();
    target.draw_triangles(corners, surface);
}

void canvas::break_lines(std::string_view text, const text_style& style) {
    lines.clear();
    // Start may equal the size, so a text ending in "#" gets a last empty line. An empty text gets
    // no lines at all.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        std::string_view paragraph = text.substr(start, text.find('#', start) - start);
        start += paragraph.size() + 1;
        // Taken even from an empty paragraph, which is how "##" leaves a blank line.
        lines.push_back(take_fitting_words(paragraph, style));
        while (!paragraph.empty()) lines.push_back(take_fitting_words(paragraph, style));
    }
}

/// Takes at least one word, however long.
std::string_view canvas::take_fitting_words(std::string_view& paragraph, const text_style& style) {
    std::string_view line = paragraph;
    // Words are dropped from the end until the line fits or has no space left.
    while (target.text_width(line, style.font.face) > style.wrap_width && line.rfind(' ') != std::string_view::npos) {
        line = line.substr(0, line.rfind(' '));
    }
    // Drops the space at the break as well. At least one character goes from a paragraph that has
    // any, which is what ends the loop in `break_lines`.
    paragraph.remove_prefix(std::min(line.size() + 1, paragraph.size()));
    return line;
}

} // namespace fobby
