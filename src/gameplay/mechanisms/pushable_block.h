#pragma once

#include "gameplay/solids/block.h"

#include <vector>

namespace fobby {

class player;

/// A block that slides away from a player who walks into it.
class pushable_block final : public block {
public:
    static constexpr double slide_friction = 0.3; // per frame
    static constexpr footprint_shape foot = footprint_shape::centred(tile, tile);

    pushable_block(fobby::game& game, const placement& place);

    void before_step() override { riders.clear(); }
    void step() override;
    void after_step() override;
    void draw(const viewport& view) const override;

    /// Takes a player along for this frame, and updates their camera once it has moved.
    void carry(player& rider);
    bool is_moving() const { return slide != vec2(); }

    vec2 slide{}; // per 1/30 s

private:
    void be_pushed_by(const player& pusher);
    void stop_at_platforms();
    void stop_at_players();
    void back_out_of(const body& obstacle);
    void carry_riders(vec2 offset);

    std::vector<handle<player>> riders;
    sound_instance my_sound;
    bool my_sound_fading = false;
};

} // namespace fobby
