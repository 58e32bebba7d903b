#pragma once

#include "autopilot/terrain.h"

namespace fobby {

/// A player as a pilot imagines it: it runs, jumps and falls among the solids as the real one would, and leaves no
/// mark. Its glide is over, and it knows nothing of orbs, leaves, teleporters or the other player.
class ghost {
public:
    /// It meets only the solids in `around`, which must outlive it and its copies.
    ghost(const player& real, const terrain& land, const solid_list& around);

    /// One frame. `wish` is the move wanted, of any length; as with a pad, it is made in the frame after this one.
    void advance(vec2 wish, bool press_jump = false);

    bool is_grounded() const { return phase == vertical_phase::grounded; }
    bool is_rising() const { return phase == vertical_phase::rising; }
    bool is_riding() const { return is_grounded() && under && under->travels(); }
    /// Where the move that it is already committed to will leave it.
    vec2 next_place() const;
    /// The highest that its feet will get in this flight.
    double apex() const;
    /// Until it has come down to this height, with nothing in its way.
    int frames_to_fall_to(double height) const;

    /// Whether at least this much of its footprint is on a top.
    bool stands_by(double margin) const;
    /// As much of a wish as can be had without going over an edge: all, one axis of it, or a step back.
    vec2 short_of_the_edge(vec2 wish) const;

    const terrain* land;
    vec2 at;
    double z;
    int frame = 0;                      // from now
    const solid* under = nullptr;       // none over the bare ground
    const solid* bumped = nullptr;      // in this frame
    const solid* sprang_from = nullptr; // in this frame

private:
    double pace() const;
    bool keeps_footing(vec2 move, double margin) const;
    double meet_solids();
    void hit_wall(const solid& wall, vec2 from);
    void rise_or_fall(double ceiling);

    const solid_list* around;
    vec2 velocity;
    vertical_phase phase;
    double rise_left; // to the reach that a rise closes in on
    double fall_gravity;
};

/// How high a jump from the ground gets at any frame rate.
double jump_height();

} // namespace fobby
