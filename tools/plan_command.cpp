/*
 * Draws a plan of one level from above and saves it as a picture. plan_command reads the
 * arguments, opens the level in a studio, has play_all run the level's routes and hands the result
 * to draw_plan. That sizes a sheet to the room and its camera, then runs the drawing steps in a
 * set order, later ones lying on earlier ones. A route's index settles its tint, its line width
 * and its place in the legend, so map_routes and explain must get the same list in the same order.
 */
#include "autopilot/verdict.h"
#include "commands.h"
#include "core/strings.h"
#include "gameplay/orb.h"
#include "views/level_map.h"
#include "views/studio.h"
#include "worlds/level_floor.h"

#include <glm/common.hpp>

namespace fobby {
namespace {

constexpr double surroundings = 40;
constexpr double longest_stride = 24; // any more in one frame is a teleporter's doing
// Length of the camera's sight lines in room units, meant to be far more than a room measures, so
// that their ends are not seen.
constexpr double out_of_sight = 10000;
constexpr double start_radius = 7;
constexpr double trail_width = 1.5;

constexpr colour start_tint = rgb(0x1f5fff);
constexpr colour camera_tint = rgb(0x7a2fd0);
constexpr colour floor_edge_tint = rgb(0xd02020);
// Taken by index modulo the array's size, so a seventh route, index 6, gets the first tint again.
constexpr std::array route_tints{rgb(0xe0202a), rgb(0x5c9df5), rgb(0xeea6e2),
                                 rgb(0x9fdccf), rgb(0xe3cf9f), rgb(0xcccccc)};

// The smallest rectangle that holds both the room, which begins at (0, 0), and the camera's eye,
// which may stand outside it. With the eye at (-100, 300) and a room of 800 x 600, the corner is
// (-100, 0) and the size 900 x 600 before the border is added.
rectangle area_to_show(const game& game) {
    const vec2 eye = establishing_view(level_index_of(game.current_room)).eye;
    const vec2 corner = glm::min(eye, vec2());
    return rectangle::at(corner, glm::max(eye, game.room.size) - corner).grown(surroundings);
}

void map_floor(map_sheet& sheet, const game& game) {
    sheet.outline(footprint(rectangle::at({}, game.room.size)).corners(), map_sheet::ink);
    const look scene = game.level_look.current();
    if (scene != look::summer_day && scene != look::winter_day) return;
    // Built round the origin, because the footprint below gives it the turn of 45 degrees and
    // moves it to the room's centre.
    const rectangle square = rectangle::around({}, vec2(level_floor::turned_side(game.room.size)));
    sheet.outline(footprint(square, 45, game.room.size / 2.0).corners(), floor_edge_tint, 2);
}

void map_camera(map_sheet& sheet, const game& game) {
    const viewpoint view = establishing_view(level_index_of(game.current_room));
    const vec2 eye = view.eye;
    // Half the picture's height at distance one; times the aspect ratio it is half the width,
    // whose arctangent is the angle from the middle to a side edge. A view angle of 60 and a ratio
    // of 16:9 give 0.577, then 1.026, so about 45.7 degrees to each side.
    const double half_height = std::tan(radians(game.preferences.view_angle() / 2));
    const double spread = degrees(std::atan(half_height * game.display_metrics.ratio));
    for (const double side : {-spread, spread}) {
        sheet.dashes(eye, eye + along(point_direction(eye, view.target) + side, out_of_sight), camera_tint);
    }
    sheet.cross(view.target, 10, camera_tint);
    sheet.marker(eye, start_radius, camera_tint);
    sheet.label_beside(eye, start_radius, "camera " + height_text(view.eye.z), camera_tint);
}

void map_starts(map_sheet& sheet, const level_file& level) {
    for (const placed& one : level.instances) {
        if (!one.is("player")) continue;
        const vec2 at{one.place().x, one.place().y};
        // A start without a direction faces 0, and one without a player number is labelled P1.
        const double facing = one[field::direction].value_or(0);
        sheet.arrow(at, facing, 4 * start_radius, start_tint);
        sheet.marker(at, start_radius, start_tint);
        // The label goes on the side away from the arrow, so that the two do not overlap.
        const vec2 behind = at - along(facing, sheet.units(3 * start_radius));
        sheet.label({&behind, 1}, "P" + number_text(one[field::player].value_or(1)), start_tint);
    }
}

// A trail of fewer than two points draws nothing. Distances are measured on the plan, as the
// conversion to vec2 drops the height, so a long fall is no jump. A step from (100, 100) to (110,
// 100) is a solid line, one to (400, 100) is dashed.
void map_trail(map_sheet& sheet, const std::vector<vec3>& trail, colour tint, double width) {
    for (std::size_t frame = 1; frame < trail.size(); ++frame) {
        const vec2 from = trail[frame - 1];
        const vec2 to = trail[frame];
        if (point_distance(from, to) > longest_stride) {
            sheet.dashes(from, to, tint);
        } else {
            sheet.line(from, to, tint, width);
        }
    }
}

/// Each route is wider than the one that lies on it, so that both show where they go the same way.
void map_routes(map_sheet& sheet, const std::vector<played_route>& played) {
    // Goes from the last route to the first, testing before it decrements, so the unsigned index
    // never wraps within the body. Three routes get widths 4.5, 3 and 1.5, and the first ends on
    // top.
    for (std::size_t number = played.size(); number-- > 0;) {
        const colour tint = route_tints.at(number % route_tints.size());
        const playthrough& outcome = played[number].outcome;
        for (const std::vector<vec3>& trail : outcome.trails) {
            map_trail(sheet, trail, tint, trail_width * static_cast<double>(number + 1));
            // The check for an empty trail must come before back(), which is undefined on an empty
            // vector.
            if (!outcome.failure.empty() && !trail.empty()) sheet.cross(trail.back(), 12, tint);
        }
    }
}

std::string name_of(const played_route& played) {
    std::string name = fill_text("%%P", {played.plan->players()});
    // The inner call passes a route_goal, so it reaches the overload for goals and does not
    // recurse.
    for (const route_goal goal : played.plan->goals) name.append(" ").append(name_of(goal));
    return played.outcome.failure.empty() ? name : name + " (fails at the cross)";
}

void explain(map_sheet& sheet, const game& game, const std::vector<played_route>& played) {
    const int index = level_index_of(game.current_room);
    const std::string name = game.texts(str_level_name.at(index), index + 1);
    const vec2 size = game.room.size;
    sheet.draw_margins(fill_text("%%      %% x %%, %% orbs", {name, size.x, size.y, game.room.count<orb>()}));
    explain_marks(sheet);
    sheet.explain("floor's edge", floor_edge_tint);
    for (std::size_t number = 0; number < played.size(); ++number) {
        // The same modulo as in map_routes, which keeps the legend true to the lines.
        sheet.explain(name_of(played[number]), route_tints.at(number % route_tints.size()));
    }
}

snapshot draw_plan(studio& set, const std::vector<played_route>& played) {
    // Made before the shot, because its size sets the size of the picture. The drawing steps hold
    // it by reference.
    map_sheet sheet(set.game.canvas, set.host.renderer(), area_to_show(set.game));
    return set.shot(sheet.size(), map_sheet::paper, [&](const viewport& /*view*/) {
        map_ground(sheet, set.game);
        sheet.draw_grid();
        map_floor(sheet, set.game);
        map_routes(sheet, played);
        map_pickups(sheet, set.game);
        map_camera(sheet, set.game);
        map_starts(sheet, set.layout());
        map_heights(sheet, set.game);
        explain(sheet, set.game, played);
    });
}

} // namespace

int plan_command(arguments& given) {
    const int level = given.whole("the level", 1, level_count);
    const std::string file = given.word("the picture's file");
    if (!given.finish()) return complain(given.fault(), bad_usage);

    // Reached only with sound arguments, so a mistyped command opens no display. A route that
    // fails does not fail the command: it is drawn with its cross, and the exit status is that of
    // save.
    return with_display(usual_window, [&](offscreen_display& display) {
        studio set(display, usual_window);
        if (!set.open_level(level)) return 1;
        const route_file routes = load_routes_or_complain(level);
        return save(draw_plan(set, play_all(level, routes, {})), file);
    });
}

} // namespace fobby
