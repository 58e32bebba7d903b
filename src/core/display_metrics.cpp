/*
 * Turns the window's size into the size of the screen the game lays itself out on, and converts
 * between the two. `update_display_size` has to run before the rest, which read the members it
 * sets; the controller calls it each step.
 */
#include "core/display_metrics.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace fobby {
namespace {

constexpr double narrowest = 1.333;
constexpr double widest = 1.9;
constexpr double widest_split = 3;
constexpr double least_short_side = 480;
constexpr double design_height = 768;

vec2 within_ratio(vec2 window, double widest_allowed) {
    const double ratio = window.x / window.y;
    // Either way the result fits inside the window: 1000 by 1000 becomes about 1000 by 750, and
    // 2000 by 1000 becomes 1900 by 1000 for one view.
    if (ratio < narrowest) return {window.x, window.x / narrowest};
    if (ratio > widest_allowed) return {window.y * widest_allowed, window.y};
    return window;
}

/// Too wide for one view but not for two side by side: such a window leaves the frame drawn where it was.
bool fits_two_views(vec2 window, int cameras) {
    const double ratio = window.x / window.y;
    return cameras >= 2 && ratio > widest && ratio <= widest_split;
}

/// It is the window's orientation that says which side is the short one.
vec2 large_enough(vec2 screen, bool portrait) {
    // Both sides grow together, which keeps the ratio: 640 by 360 becomes about 853 by 480.
    if (portrait && screen.x < least_short_side) return {least_short_side, screen.y / screen.x * least_short_side};
    if (!portrait && screen.y < least_short_side) return {screen.x / screen.y * least_short_side, least_short_side};
    return screen;
}

} // namespace

void display_metrics::update_display_size(vec2 window_size, int cameras, bool always_use_surface) {
    // A window without area keeps the earlier measurements, since the ratios divide by its sides.
    if (window_size.x <= 0 || window_size.y <= 0) return;
    const vec2 shaped = within_ratio(window_size, cameras < 2 ? widest : widest_split);
    const vec2 sized = large_enough(shaped, window_size.x <= window_size.y);
    width = sized.x;
    height = sized.y;
    ratio = width / height;
    // A short side of 768 gives 1, and the least one, 480, gives 0.625.
    s = std::min(width, height) / design_height;
    // An exact comparison works because `within_ratio` returns a fitting window untouched. It uses
    // `shaped`, as enlarging a small screen does not alter its shape.
    frame_surface =
        always_use_surface || (fits_two_views(window_size, cameras) ? frame_surface : shaped != window_size);
    in_window = fit_screen_on_pixels(sized, window_size);
}

viewport_list display_metrics::viewports() const {
    if (!split_screen) return {.views = {{{0, screen()}}}, .count = 1};
    return {.views = {{{0, {0, 0, width / 2, height}}, {1, {width / 2, 0, width, height}}}}, .count = 2};
}

vec2 display_metrics::from_window(vec2 on_window) const {
    // Undoes `to_window`; `pixel()` is the size of one window pixel in screen units.
    return (on_window - in_window.corner()) * pixel();
}

vec2 display_metrics::to_window(vec2 point) const {
    return in_window.corner() + point / pixel();
}

rectangle display_metrics::on_pixels(const rectangle& box) const {
    // Corner and size are rounded apart, so boxes of equal size stay equal wherever they lie.
    return rectangle::at(on_pixels(box.corner()), on_pixels(box.size()));
}

vec2 display_metrics::on_pixels(vec2 length) const {
    return glm::round(length / pixel()) * pixel();
}

vec2 display_metrics::line_on_pixels(double thickness) const {
    if (thickness <= 0) return {};
    // A line of 0.3 pixels still gets one, and one of 2.6 gets three.
    return std::max(1.0, std::round(thickness / pixel().x)) * pixel();
}

} // namespace fobby
