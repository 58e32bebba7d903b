/*
 * Plans a walk round obstacles by a best-first search over a small set of places. The constructor
 * sorts the solids that do not travel into walls and tops, and takes their corners as places to
 * turn at. The search then joins places by straight legs, testing a leg for walls and footing only
 * when its turn comes. It uses up its own queue and places, so each call builds a new one.
 */
#include "autopilot/detour.h"

#include <queue>

namespace fobby {
namespace {

// Walls are drawn smaller by this much, so that sliding along a face does not count as crossing
// it.
constexpr double graze = 0.01;
constexpr double wall_clearance = 1.5;
constexpr double crate_clearance = 5; // any closer, and passing it might push it
constexpr double footing_probe = 3;   // half the side of the square that must be over a top
constexpr double probe_spacing = 4;

/// The ground that a player's middle must keep out of, to pass a solid by `clearance`.
footprint outline(const solid& what, double clearance) {
    const body& object = *what.object;
    // The body is a square that does not turn with the solid, so it reaches further across a
    // turned one: half_width at 0 degrees, about 1.41 times that at 45.
    const double body_reach = half_width * (std::abs(cos_degrees(object.angle)) + std::abs(sin_degrees(object.angle)));
    const rectangle grown = object.plan_rectangle().grown(body_reach + clearance);
    return {grown.moved(-object.position()), object.angle, object.position()};
}

class detour_search {
public:
    detour_search(vec3 from, vec3 to, const terrain& land)
        : land(land), z(from.z), lowest(std::min(from.z, to.z)), places{from, to} {
        for (const solid& each : land.all()) {
            if (!each.travels()) consider(each);
        }
    }

    std::vector<vec2> shortest() {
        const auto is_buried = [&](vec2 place) { return is_walled(place, place + graze); };
        if (is_buried(places[goal])) return {};
        // Only corners may go, since start and goal must keep the indices 0 and 1. came_from is
        // sized afterwards, to match what is left.
        places.erase(std::remove_if(places.begin() + goal + 1, places.end(), is_buried), places.end());
        came_from.assign(places.size(), unreached);
        offer_legs_from(start, start, 0);
        while (!legs.empty() && came_from[goal] == unreached) {
            const leg next = legs.top();
            legs.pop();
            // Most legs are never taken up, so they are only tested here.
            if (came_from[next.to] == unreached && is_open(places[next.from], places[next.to])) {
                offer_legs_from(next.to, next.from, next.walked);
            }
        }
        return corners();
    }

private:
    static constexpr int start = 0;
    static constexpr int goal = 1;
    static constexpr int unreached = -1;

    struct leg {
        // Turned round, because a priority_queue gives out its greatest element first and the
        // shortest whole way is wanted.
        bool operator<(const leg& other) const { return whole_way > other.whole_way; }

        int from;
        int to;
        double walked;
        double whole_way; // at the least
    };

    void consider(const solid& what) {
        if (what.blocks(z)) {
            const footprint wall = outline(what, -graze);
            // A wall that already holds the start is left out, or no leg could ever leave from
            // there.
            if (!wall.crossed_by(places[start], places[start] + graze * graze)) walls.push_back(wall);
            add_places(outline(what, what.made_of == material::crate ? crate_clearance : wall_clearance));
        } else if (lowest > 0 && what.top <= z && what.top >= lowest) {
            // With ends at heights 40 and 60, tops from 40 to 60 count as footing. If either end
            // is on the ground, no footing is needed and this list stays empty.
            tops.push_back(&what);
            add_places(what.footprint);
        }
    }

    void add_places(const footprint& shape) {
        for (const vec2 corner : shape.corners()) places.push_back(corner);
    }

    void offer_legs_from(int place, int previous, double walked) {
        came_from[place] = previous;
        for (int next = 0; next < std::ssize(places); ++next) {
            if (came_from[next] != unreached) continue;
            const double further = walked + point_distance(places[place], places[next]);
            // After 10 walked, a leg of 5 with 12 left in a straight line gives 15 and 27. The
            // straight line is never longer than the real way, so the first open leg to reach a
            // place is on a shortest way to it.
            legs.push({place, next, further, further + point_distance(places[next], places[goal])});
        }
    }

    bool is_walled(vec2 from, vec2 to) const {
        const rectangle span{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                             std::max(from.y, to.y)};
        return std::ranges::any_of(
            walls, [&](const footprint& wall) { return span.overlaps(wall.bounds()) && wall.crossed_by(from, to); });
    }

    bool is_open(vec2 from, vec2 to) const {
        if (is_walled(from, to)) return false;
        // A length of 0 skips the probes, for a walk that may touch the ground. Otherwise they
        // begin half_width out and go on every 4 units, stopping short of the far end.
        const double length = lowest > 0 ? point_distance(from, to) : 0;
        for (int probe = 0; half_width + probe * probe_spacing < length; ++probe) {
            const double gone = half_width + probe * probe_spacing;
            if (!land.support(tops, {from + (to - from) * (gone / length), z}, footing_probe)) return false;
        }
        return true;
    }

    std::vector<vec2> corners() const {
        std::vector<vec2> found;
        // Stops at once if the goal was reached straight from the start (0) or not at all (-1),
        // which is why both give an empty list.
        for (int place = came_from[goal]; place > start; place = came_from[place]) found.push_back(places[place]);
        std::ranges::reverse(found);
        return found;
    }

    const terrain& land;
    double z;
    double lowest;
    std::vector<vec2> places;
    std::vector<footprint> walls;
    solid_list tops;
    std::vector<int> came_from;
    std::priority_queue<leg> legs;
};

} // namespace

std::vector<vec2> find_detour(vec3 from, vec3 to, const terrain& land) {
    return detour_search(from, to, land).shortest();
}

} // namespace fobby
