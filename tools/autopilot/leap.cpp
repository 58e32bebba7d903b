/*
 * Measures a flight between two footholds as a whole-unit gap and rise, and interpolates the
 * widest fair gap for that rise from a table.
 */
#include "autopilot/leap.h"

namespace fobby {
namespace {

struct fair_jump {
    double rise;
    double gap;
};

constexpr fair_jump fair_jumps[] = {{-128, 104}, {-64, 80}, {-32, 68}, {-16, 62},
                                    {0, 56},     {16, 48},  {32, 36},  {40, 28}};

int whole(double number) {
    return static_cast<int>(std::lround(number));
}

} // namespace

foothold foothold::on(const solid* top, const terrain& land, int frames_ahead) {
    if (!top) return {};
    return {top->footprint.bounds().moved(land.shift(top, frames_ahead)), top->top};
}

leap::leap(const foothold& from, const foothold& to)
    : gap(from.shape && to.shape ? whole(distance_between(*from.shape, *to.shape)) : 0), rise(whole(to.z - from.z)) {}

int leap::widest_fair_gap() const {
    // Leaving both end rows out of the search guarantees a row on either side. A rise of 24 lies
    // midway between 48 and 36, giving 42; 48 extends the last segment to 20.
    const fair_jump* above =
        std::ranges::lower_bound(fair_jumps + 1, std::end(fair_jumps) - 1, rise, {}, &fair_jump::rise);
    const fair_jump* below = above - 1;
    return whole(std::lerp(below->gap, above->gap, (rise - below->rise) / (above->rise - below->rise)));
}

} // namespace fobby
