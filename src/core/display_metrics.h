#pragma once

#include "runtime/instance.h"

#include <array>

namespace fobby {

/// One viewport, or two side by side. Held in place, since drawing asks for them every frame.
struct viewport_list {
    const viewport* begin() const { return views.data(); }
    const viewport* end() const { return views.data() + count; }
    std::size_t size() const { return count; }

    std::array<viewport, 2> views;
    std::size_t count = 0;
};

/// The game screen: it follows the window, within bounds on its shape and its short side.
struct display_metrics {
    /// A window with a side of 0 changes nothing.
    void update_display_size(vec2 window_size, int cameras, bool always_use_surface);

    vec2 size() const { return {width, height}; }
    rectangle screen() const { return {0, 0, width, height}; }
    viewport_list viewports() const;

    /// Where a point of the 1024 x 768 design canvas lands on the screen.
    vec2 from_canvas(vec2 point) const { return size() / 2.0 + (point - vec2(512, 384)) * s; }
    vec2 from_window(vec2 on_window) const;
    vec2 to_window(vec2 point) const;

    /// A box of the screen layer moved and sized to whole pixels of the window: its edges fall between pixels, and
    /// boxes of one size cover as many pixels wherever they sit.
    rectangle on_pixels(const rectangle& box) const;
    /// A point or a length, each way to whole pixels.
    vec2 on_pixels(vec2 length) const;
    /// A line of the screen layer as a whole number of pixels thick, as many down as across, and never so thin that it
    /// vanishes.
    vec2 line_on_pixels(double thickness) const;

    double width = 1024;
    double height = 768;
    double s = 1; // the scale of menus and the hud
    double ratio = 4.0 / 3;
    bool frame_surface = false; // the frame is drawn off screen first
    bool split_screen = false;  // two viewports side by side; the cameras decide

private:
    /// The sides of a window pixel on the screen layer. They differ by a hair where the screen is stretched onto
    /// whole pixels.
    vec2 pixel() const { return size() / in_window.size(); }

    rectangle in_window{0, 0, 1024, 768}; // on whole pixels, as the screen is really shown
};

} // namespace fobby
