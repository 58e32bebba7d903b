#pragma once

#include "autopilot/timetable.h"
#include "gameplay/orb.h"
#include "gameplay/player.h"

namespace fobby {

/// Half the side of a player's footprint.
inline constexpr double half_width = 6;

enum class material { fixed, ice, daisy, flower, rock, ferry, crate, stem, log };

/// Anything that a player can stand on or walk into.
struct solid {
    static constexpr int no_ferry = -1;

    bool is_spring() const { return made_of == material::flower || made_of == material::rock; }
    bool travels() const { return ferry != no_ferry; }
    bool blocks(double feet) const { return present && bottom < feet + player::body_height && top > feet; }

    const world_object* object;
    std::string_view name;
    material made_of;
    double bottom;
    double top;
    fobby::footprint footprint;
    vec2 origin;          // its position when play began
    int ferry = no_ferry; // in the timetable: itself, or the one it rides
    bool present = true;  // a crumbled rock and a tipped daisy are not
    double trembled = 0;  // in 1/30 s
};

using solid_list = std::vector<const solid*>;

/// The pilots' map of a level: its solids, in the order in which a player meets them, and where its orbs began.
class terrain {
public:
    explicit terrain(const fobby::game& game);
    terrain(const terrain&) = delete;
    terrain& operator=(const terrain&) = delete;

    /// For every frame of play.
    void catch_up();

    double lag() const { return game.frame_state.lag; }
    int frames_in(double seconds) const;

    const std::vector<solid>& all() const { return solids; }
    /// Those that are, or may come, within `margin` of the way between two points.
    solid_list near(vec2 from, vec2 to, double margin) const;
    /// The moving platform, its passenger or the pushable block that began at this place.
    const solid* mover_from(vec2 place) const;
    /// The orb that began at this place; the handle is empty once it has been collected.
    std::optional<handle<orb>> orb_from(vec2 place, std::optional<double> z) const;

    /// How far from its present place a solid will be.
    vec2 shift(const solid* what, int frames_ahead) const {
        return what && what->travels() ? ferries.shift(what->ferry, frames_ahead) : vec2();
    }
    /// Whether a square around a point overlaps the solid on the plan.
    bool covers(const solid& what, vec2 point, double half_side = half_width, int frames_ahead = 0) const {
        const rectangle square = rectangle::at(point - shift(&what, frames_ahead), {}).grown(half_side);
        return square.overlaps(what.footprint.bounds()) && what.footprint.overlaps(footprint(square));
    }
    /// The highest top under a square, at or below the feet; none over the bare ground.
    const solid* support(const solid_list& among, vec3 feet, double half_side = half_width, int frames_ahead = 0) const;

    const fobby::game& game;

private:
    struct placed_orb {
        handle<orb> it;
        vec3 origin;
    };

    template <class Kind>
    void survey(std::string_view name, material made_of);
    void schedule(solid& ferry);
    void seat_passengers(const solid& ferry);

    std::vector<solid> solids;
    std::vector<placed_orb> orbs;
    timetable ferries;
};

/// The height of a top, or of the bare ground for none.
inline double top_of(const solid* support) {
    return support ? support->top : 0;
}

} // namespace fobby
