#pragma once

namespace fobby {

/// The squash and stretch of a character that has no legs to walk with. It changes only how a player looks and sounds.
class walking_bob {
public:
    enum class event { none, set_off, foot_down };

    /// One frame of hopping along, or of coming to rest when not `driving`.
    event walk(bool driving, double lag);
    void stretch(double lag);
    void relax(double lag);
    void take_off() { landing_animation = squash::none; }
    void land();
    /// Plays out the squash of a landing, and keeps the lift within bounds.
    void settle(bool driving, double lag);

    bool hopping = false;
    double hop_spot = 0; // above 0 stretched, below 0 squashed
    double z_hop = 0;    // the drawn lift

private:
    enum class squash { none, going_down, coming_up };

    void head_for_rest();
    event hop(double lag);
    /// False once it is over.
    bool squash_and_recover(double lag);

    int hop_up_or_down = 0; // 1 rising, -1 sinking
    bool played_hop_sound = false;
    squash landing_animation = squash::none;
};

} // namespace fobby
