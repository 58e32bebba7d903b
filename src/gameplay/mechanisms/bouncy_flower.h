#pragma once

#include "gameplay/mechanisms/flower.h"
#include "runtime/timeline.h"

namespace fobby {

/// The red flower, whose head throws a player high.
class bouncy_flower final : public flower {
public:
    bouncy_flower(fobby::game& game, const placement& place);

    void advance_timeline() override;
    void step() override;
    void draw(const viewport& view) const override;

    /// Sets the head wobbling.
    void bounce() { wobble.restart(); }

    double jiggle = 1; // the head's vertical scale

private:
    timeline wobble;
    double shake = 0;
};

} // namespace fobby
