#pragma once

#include "runtime/footprint.h"
#include "runtime/instance.h"
#include "runtime/path.h"

namespace fobby {

/// Where a room puts a body, and how large and how turned.
struct placement {
    double x = 0;
    double y = 0;
    double x_scale = 1;
    double y_scale = 1;
    double angle = 0;
};

enum class path_origin { own_coordinates, where_the_body_is };

/// An instance with a place on the plan, a footprint and motion. Heights are the game's own business.
class body : public instance {
public:
    body(room& home, const placement& place, footprint_shape shape = {});

    vec2 position() const { return {x, y}; }
    void move_to(vec2 point) {
        x = point.x;
        y = point.y;
    }
    void move_by(vec2 offset) { move_to(position() + offset); }
    vec2 velocity() const { return along(direction, speed); }
    /// How far it has come since this frame began.
    vec2 displacement() const { return position() - previous; }

    /// Its footprint's rectangle at its scale and position, as if it were not turned.
    rectangle plan_rectangle() const { return scaled_box().moved(position()); }
    /// Its footprint, were it to move by `offset`.
    fobby::footprint footprint(vec2 offset = {}) const {
        const vec2 at = position() + offset;
        return angle == 0 ? fobby::footprint(scaled_box().moved(at)) : fobby::footprint(scaled_box(), angle, at);
    }
    bool overlaps(const body& other, vec2 offset = {}) const { return footprint(offset).overlaps(other.footprint()); }

    /// Goes round and round at `path_speed`, facing the way it goes.
    void start_path(path loop, double units_per_frame, path_origin origin);

    double x;
    double y;
    vec2 previous; // the position at the start of the frame
    double speed = 0;
    double direction = 0;
    double friction = 0; // comes off the speed before each move, toward 0 and never past it
    double path_speed = 0;

    double x_scale; // both are above 0
    double y_scale;
    double angle;
    footprint_shape shape;

private:
    friend class room;

    struct path_progress {
        path loop;
        vec2 offset;
        double distance = 0;
    };

    rectangle scaled_box() const {
        return {shape.box.x1 * x_scale, shape.box.y1 * y_scale, shape.box.x2 * x_scale, shape.box.y2 * y_scale};
    }
    void travel();
    void follow_path();

    std::unique_ptr<path_progress> on_path;
};

} // namespace fobby
