#pragma once

#include "host/rectangle.h"

#include <deque>
#include <vector>

namespace fobby {

class moving_platform;
struct solid;

/// Where the moving platforms will be in the frames to come, so long as no player gets in their way.
class timetable {
public:
    /// Gives back the platform's number here. `obstacles` must outlive the timetable.
    int add(const moving_platform& platform, std::vector<const solid*> obstacles);
    /// For every frame of play.
    void catch_up(double frame_lag);

    /// How far from its present place a platform will be.
    vec2 shift(int ferry, int frames_ahead) const;

private:
    struct line {
        const moving_platform* platform;
        std::vector<const solid*> obstacles;
    };

    struct motion {
        /// As the platform itself turns: it gives up a step before it takes the first one back.
        void rebound() {
            shape = shape.moved(-step);
            step = -step;
        }
        rectangle next() const { return shape.moved(step); }

        rectangle shape;
        vec2 step;
    };

    using moment = std::vector<motion>;

    moment present() const;
    moment after(moment ferries) const;
    static void turn_at_bounds(motion& ferry, const moving_platform& platform);
    void turn_at_obstacles(moment& ferries, std::size_t which) const;

    std::vector<line> lines;
    double lag = 1;
    mutable std::deque<moment> moments; // from the present on, as far as anyone has asked
};

} // namespace fobby
