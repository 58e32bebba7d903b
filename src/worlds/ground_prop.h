#pragma once

#include "gameplay/world_object.h"

namespace fobby {

enum class prop_kind { small_rock, mushroom, blue_flower, tall_grass, fallen_leaf };

struct prop_traits;

/// A small thing that lies on whatever is under it, and gives way underfoot if it is a plant.
class ground_prop : public world_object {
public:
    /// It chooses its own size and `direction`.
    ground_prop(fobby::game& game, const placement& place, prop_kind kind);

    void room_start() override { update_matrix(); }
    void timer_fired(int timer) override;
    void step() override;
    void after_step() override;
    void draw(const viewport& view) const override;

    double flatten = 1; // its height, as a share of its height at rest
    bool snow = false;

protected:
    enum timer { settling };

    void update_matrix();
    /// A level has hundreds, so one at rest is looked at only every other frame.
    bool is_resting() const { return flatten == 1 && game.frame_state.is_odd_step; }
    void give_way();

private:
    void settle_on_trees();
    bool is_trodden() const;

    const prop_traits& traits;
    transform my_matrix;
};

template <prop_kind Kind>
class ground_prop_of final : public ground_prop {
public:
    ground_prop_of(fobby::game& game, const placement& place) : ground_prop(game, place, Kind) {}
};

using small_rock = ground_prop_of<prop_kind::small_rock>;
using mushroom = ground_prop_of<prop_kind::mushroom>;
using blue_flower = ground_prop_of<prop_kind::blue_flower>;
using tall_grass = ground_prop_of<prop_kind::tall_grass>;

} // namespace fobby
