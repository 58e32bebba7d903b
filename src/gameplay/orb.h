#pragma once

#include "gameplay/world_object.h"

namespace fobby {

class player;

/// What a level is finished by collecting. It flies to a player who comes within reach.
class orb final : public world_object {
public:
    orb(fobby::game& game, const placement& place);

    void timer_fired(int timer) override;
    void step() override;
    void after_step() override;
    void draw(const viewport& view) const override;

    /// Gets out of a solid that was laid down after the orb had settled. The shadow stays where it is.
    void rise_onto(const body& solid, double top);
    void draw_shadow() const;

    double z_shadow;
    bool on_ice = false; // its shadow is, and is then drawn by an `orb_shadow`
    handle<player> my_player;

private:
    void settle();
    template <class Solid>
    void settle_with_shadow_on();
    void orb_on_platform(const body& solid, double top);
    void cast_shadow_on(double top);
    void choose_sweep();

    void fly_to(const player& target);
    bool is_within(const player& someone, double across, double up) const;
    void be_collected_by(player& collector);

    mesh_id my_model;
};

} // namespace fobby
