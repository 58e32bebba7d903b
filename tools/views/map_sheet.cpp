/*
 * Maps places on a level's plan to pixels on a sheet and draws shapes, labels, a grid and a key
 * there. Lines, dashes, outlines, arrows and crosses end in `fill`, which sends triangles to the
 * renderer, while dots and text go through the canvas. Markers and labels share a list of taken
 * boxes, so a marker must be drawn before the labels that should keep off it. The margins go over
 * the finished map, and the key goes over the margins.
 */
#include "views/map_sheet.h"

#include "core/texts.h"

#include <glm/common.hpp>

namespace fobby {
namespace {

constexpr double longest_side = 1200;
constexpr double least_width = 900; // for the title and the key
constexpr vec2 top_left_margin{48, 56};
// The key's rows lie 20, 40, 60 and 80 pixels under the frame, so the 92 at the bottom hold four
// of them.
constexpr vec2 bottom_right_margin{24, 92};
constexpr double least_grid_spacing = 44;
constexpr double dash_length = 6;
constexpr double arrow_head = 7;
constexpr double key_row = 20;

constexpr text_style small_text{
    .font = {{true, 12}, 13, 11}, .across = halign::centre, .down = valign::middle, .tint = map_sheet::ink};

text_style from_the_left(double scale = 1) {
    text_style style = small_text;
    style.across = halign::left;
    style.scale = scale;
    return style;
}

/// Every multiple of `step` from `low` to `high`.
std::vector<double> multiples(double step, double low, double high) {
    std::vector<double> found;
    // Multiplying a whole count keeps rounding errors from adding up. From -30 to 60 by 25, the
    // count starts at ceil(-1.2) = -1 and gives -25, 0, 25 and 50. `step` must be above zero.
    for (auto count = static_cast<int>(std::ceil(low / step)); count * step <= high; ++count)
        found.push_back(count * step);
    return found;
}

} // namespace

// The area's longer side becomes 1200 pixels: a plan of 2400 by 1200 gets a scale of 0.5 and a
// frame of 1200 by 600. `frame` needs `scale`, and `next_in_key` needs `frame`, so their order in
// the class matters.
map_sheet::map_sheet(fobby::canvas& canvas, renderer& target, const rectangle& area)
    : canvas(canvas), target(target), area(area), scale(longest_side / std::max(area.width(), area.height())),
      frame(rectangle::at(top_left_margin, glm::round(area.size() * scale))),
      next_in_key(frame.x1, frame.y2 + key_row) {}

vec2 map_sheet::size() const {
    return {std::max(frame.x2 + bottom_right_margin.x, least_width), frame.y2 + bottom_right_margin.y};
}

void map_sheet::fill(std::span<const vec2> corners, colour tint, double alpha) {
    std::vector<vertex> fan;
    // The triangles share the first corner, so five corners give three triangles, and fewer than
    // three corners give none.
    for (std::size_t next = 2; next < corners.size(); ++next) {
        for (const vec2 corner : {corners[0], corners[next - 1], corners[next]}) {
            fan.push_back({{to_pixels(corner), 0}, tint, alpha});
        }
    }
    target.draw_triangles(fan, nullptr);
}

void map_sheet::outline(std::span<const vec2> corners, colour tint, double width) {
    for (std::size_t each = 0; each < corners.size(); ++each) {
        line(corners[each], corners[(each + 1) % corners.size()], tint, width);
    }
}

void map_sheet::line(vec2 from, vec2 to, colour tint, double width, double alpha) {
    const vec2 aside = along(point_direction(from, to) + 90, units(width / 2));
    fill(std::array{from + aside, to + aside, to - aside, from - aside}, tint, alpha);
}

void map_sheet::dashes(vec2 from, vec2 to, colour tint, double width) {
    const double length = point_distance(from, to);
    const double direction = point_direction(from, to);
    for (const double start : multiples(units(2 * dash_length), 0, length)) {
        const double stop = std::min(start + units(dash_length), length);
        line(from + along(direction, start), from + along(direction, stop), tint, width);
    }
}

void map_sheet::arrow(vec2 from, double direction, double length, colour tint) {
    // The shaft stops at the head's base, which puts the tip `length` pixels from the start.
    // `length` should be more than the head's 7.
    const vec2 neck = from + along(direction, units(length - arrow_head));
    const vec2 aside = along(direction + 90, units(arrow_head * 2 / 3));
    line(from, neck, tint, 2);
    fill(std::array{neck + aside, from + along(direction, units(length)), neck - aside}, tint);
}

void map_sheet::cross(vec2 at, double radius, colour tint) {
    for (const double direction : {45, 135}) {
        const vec2 arm = along(direction, units(radius));
        line(at - arm, at + arm, tint, radius / 3);
    }
}

void map_sheet::dot(vec2 at, double radius, colour tint, double alpha) {
    canvas.draw_circle(to_pixels(at), radius, {tint, alpha});
}

void map_sheet::marker(vec2 at, double radius, colour tint) {
    dot(at, radius + 1, ink);
    dot(at, radius, tint);
    taken.push_back(rectangle::at(to_pixels(at), {}).grown(radius));
}

void map_sheet::label(std::span<const vec2> places, const std::string& text, colour tint) {
    const auto box_at = [&, size = canvas.text_size(text, small_text)](vec2 place) {
        return rectangle::around(glm::round(to_pixels(place)), size + vec2(2, 0));
    };
    const auto free_place = std::ranges::find_if(places, [&](vec2 place) {
        return std::ranges::none_of(taken,
                                    [box = box_at(place)](const rectangle& other) { return other.overlaps(box); });
    });
    // If every place is taken, the first is used and the text overlaps, so `places` must not be
    // empty.
    const rectangle box = box_at(free_place != places.end() ? *free_place : places.front());
    text_style style = small_text;
    style.tint = tint;
    canvas.draw_rounded(box, 2, {paper, 0.7});
    canvas.draw_text(box.centre(), text, style);
    taken.push_back(box);
}

void map_sheet::label_beside(vec2 at, double radius, const std::string& text, colour tint) {
    // Half the text, the radius and a gap of 3 pixels, as plan units. For a text of 40 by 12, a
    // radius of 5 and a scale of 0.5, that is 28 by 14 pixels, or 56 by 28 units.
    const vec2 reach = (canvas.text_size(text, small_text) / 2.0 + radius + 3.0) / scale;
    std::vector<vec2> places;
    for (const vec2 side : {vec2(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        places.push_back(at + side * reach);
    }
    label(places, text, tint);
}

void map_sheet::draw_grid() {
    constexpr double faint = 0.14;
    for (const double x : multiples(grid_step(), area.x1, area.x2)) line({x, area.y1}, {x, area.y2}, ink, 1, faint);
    for (const double y : multiples(grid_step(), area.y1, area.y2)) line({area.x1, y}, {area.x2, y}, ink, 1, faint);
}

void map_sheet::draw_margins(const std::string& title) {
    const vec2 end = size();
    // Must follow everything drawn on the map, and come before `explain`, whose entries lie in the
    // bottom margin.
    for (const rectangle& margin : {rectangle{0, 0, end.x, frame.y1},
                                    {0, frame.y2, end.x, end.y},
                                    {0, 0, frame.x1, end.y},
                                    {frame.x2, 0, end.x, end.y}}) {
        canvas.draw_rectangle(margin, white);
    }
    for (const double x : multiples(grid_step(), area.x1, area.x2)) {
        canvas.draw_text(to_pixels({x, area.y1}) - vec2(0, key_row / 2), number_text(x), small_text);
    }
    for (const double y : multiples(grid_step(), area.y1, area.y2)) {
        canvas.draw_text(to_pixels({area.x1, y}) - vec2(key_row, 0), number_text(y), small_text);
    }
    canvas.draw_text({frame.x1, key_row}, title, from_the_left(1.5));
}

void map_sheet::explain(std::string_view name, colour tint) {
    constexpr double swatch = 6;
    const double width = canvas.text_size(name, small_text).x + 5 * swatch;
    if (next_in_key.x + width > size().x) next_in_key = {frame.x1, next_in_key.y + key_row};
    canvas.draw_circle(next_in_key, swatch + 1, ink);
    canvas.draw_circle(next_in_key, swatch, tint);
    canvas.draw_text(next_in_key + vec2(2 * swatch, 0), name, from_the_left());
    next_in_key.x += width;
}

vec2 map_sheet::to_pixels(vec2 place) const {
    return frame.corner() + (place - area.corner()) * scale;
}

double map_sheet::grid_step() const {
    // At a scale of 0.5, steps of 25 and 50 cover 12.5 and 25 pixels, which is too tight, so the
    // step becomes 100.
    double step = 25;
    while (step * scale < least_grid_spacing) step *= 2;
    return step;
}

} // namespace fobby
