#pragma once

#include "gameplay/solids/wall.h"

#include <vector>

namespace fobby {

/// A wall drawn as a row of panels. It is too long to be seen or hidden as a whole, so each panel is on its own.
class segment_wall : public wall {
public:
    using wall::wall;

    /// A panel that the camera may see.
    struct seen_panel {
        double distance; // from the camera, across the ground
        const segment_wall* wall;
        const transform* where;
        std::size_t place; // in the list it was added to, which settles ties of distance
    };

    /// Adds the panels that the camera may see.
    void add_seen_panels(std::vector<seen_panel>& seen) const;

    double image_zscale = 1;

protected:
    /// Puts a panel at `place` in the row: 0 at the wall's start, and one more for each panel's width.
    void add_segment(double place, const transform& panel = {});
    void draw_segments(mesh_id panel, const draw_options& options = {}) const;

private:
    struct segment {
        vec2 anchor;
        transform where;
    };

    void visit_seen_panels(auto visit) const;

    std::vector<segment> segments;
};

} // namespace fobby
