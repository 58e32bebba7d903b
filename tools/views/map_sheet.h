#pragma once

#include "core/canvas.h"
#include "runtime/footprint.h"

#include <string>

namespace fobby {

/// A map being drawn. Places are on the level's plan; widths, radii and lengths are in pixels.
class map_sheet {
public:
    static constexpr colour paper = rgb(0xfbfaf5);
    static constexpr colour ink = rgb(0x22262b);

    /// `area` is the part of the plan to show.
    map_sheet(fobby::canvas& canvas, renderer& target, const rectangle& area);

    /// In pixels, with the margins.
    vec2 size() const;
    /// The plan's units that so many pixels cover.
    double units(double pixels) const { return pixels / scale; }

    /// The corners must go round a convex shape.
    void fill(std::span<const vec2> corners, colour tint, double alpha = 1);
    void outline(std::span<const vec2> corners, colour tint, double width = 1);
    void line(vec2 from, vec2 to, colour tint, double width = 1, double alpha = 1);
    void dashes(vec2 from, vec2 to, colour tint, double width = 1);
    void arrow(vec2 from, double direction, double length, colour tint);
    void cross(vec2 at, double radius, colour tint);
    void dot(vec2 at, double radius, colour tint, double alpha = 1);
    /// A dot with a dark rim, which labels keep off.
    void marker(vec2 at, double radius, colour tint);

    /// Writes at the first of the places that no label or marker has taken.
    void label(std::span<const vec2> places, const std::string& text, colour tint = ink);
    void label_beside(vec2 at, double radius, const std::string& text, colour tint = ink);

    void draw_grid();
    /// Also trims whatever was drawn outside the area.
    void draw_margins(const std::string& title);
    /// Adds an entry to the key under the map.
    void explain(std::string_view name, colour tint);

private:
    vec2 to_pixels(vec2 place) const;
    double grid_step() const;

    fobby::canvas& canvas;
    renderer& target;
    rectangle area;
    double scale;
    rectangle frame; // the area's place on the sheet
    vec2 next_in_key;
    std::vector<rectangle> taken;
};

} // namespace fobby
