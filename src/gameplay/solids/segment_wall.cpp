/*
 * Keeps a row of panels as ground anchors with finished matrices, and tests each anchor against a
 * triangle spread out before the current camera. Drawing the panels directly and listing them for
 * a caller to sort share that one test, so both agree on what is seen.
 */
#include "gameplay/solids/segment_wall.h"

namespace fobby {
namespace {

constexpr double fan_reach = 10000;
constexpr double fan_margin = 5;  // degrees
constexpr double widest_fan = 90; // from there on it is no triangle, and hides nothing

} // namespace

void segment_wall::add_segment(double place, const transform& panel) {
    // Centres the row on the wall's position: with x_scale 3, places 0, 1 and 2 give offsets of
    // -1, 0 and 1 widths.
    const double offset = shape.box.width() * (place - (x_scale - 1) / 2);
    const transform where = panel.move(offset, 0, 0).scale(1, 1, image_zscale).turn_z(angle).move(base());
    segments.push_back({position() + along(angle, offset), where});
}

/// Calls `visit(panel, distance)` for each panel that the camera may see.
void segment_wall::visit_seen_panels(auto visit) const {
    const render_state& render = game.render_state;
    if (!render.cur_proj) return;
    const vec2 eye(render.cur_proj->eye);
    const double spread = render.view_range + fan_margin;
    const vec2 left = eye + along(render.cur_proj->camera_direction + spread, fan_reach);
    const vec2 right = eye + along(render.cur_proj->camera_direction - spread, fan_reach);
    for (const segment& each : segments) {
        if (spread >= widest_fan || point_in_triangle(each.anchor, eye, left, right))
            visit(each.where, point_distance(each.anchor, eye));
    }
}

void segment_wall::add_seen_panels(std::vector<seen_panel>& seen) const {
    visit_seen_panels([&](const transform& where, double distance) {
        // `where` points into `segments`, so no panel may be added while the list is in use.
        seen.push_back({distance, this, &where, seen.size()});
    });
}

void segment_wall::draw_segments(mesh_id panel, const draw_options& options) const {
    visit_seen_panels(
        [&](const transform& where, double /*distance*/) { game.render_state.mesh_draw(panel, where, options); });
}

} // namespace fobby
