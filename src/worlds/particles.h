#pragma once

#include "core/render_state.h"
#include "runtime/random_source.h"

// Hundreds of these come and go every second and nothing ever looks for one, so they are values and not instances.

namespace fobby {

class snow_flake {
public:
    snow_flake(vec3 start, double fall_to, random_source& random);

    void fall(double lag);
    bool is_gone() const { return at.z <= fall_to; }
    void draw(render_state& state) const;

private:
    vec3 at;
    double fall_to;
    double size;
};

class rain_drop {
public:
    rain_drop(vec3 start, double fall_to, random_source& random);

    void fall(double lag);
    bool is_gone() const { return gone; }
    double splash_height() const { return splat_height; }
    void draw(render_state& state) const;

private:
    void splash(double lag);

    vec3 at;
    double fall_to;
    double size;
    double yaw;
    double splat_range = 0;
    double splat_height = 0;
    bool gone = false;
};

} // namespace fobby
