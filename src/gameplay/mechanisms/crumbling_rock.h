#pragma once

#include "gameplay/solids/block.h"

namespace fobby {

/// A rock that gives way under a player and forms again once nobody is near.
class crumbling_rock final : public block {
public:
    static constexpr double side = 24; // across, and high, at scale 1

    crumbling_rock(fobby::game& game, const placement& place);

    void step() override;
    void draw(const viewport& view) const override;

    /// Bursts into chunks.
    void crumble();

    bool is_crumbled = false;

private:
    void throw_chunk();
    bool anyone_near() const;

    double crumble_alarm = 0; // in 1/30 s
};

} // namespace fobby
