#pragma once

#include "core/game.h"

namespace fobby {

/// A footprint in the snow. It lasts only where there is snow all round it, and then fades.
class snow_track final : public game_body {
public:
    snow_track(fobby::game& game, const placement& place);

    void timer_fired(int timer) override;
    void step() override;
    void draw(const viewport& view) const override;

    double z = 0;

private:
    bool covers_another() const;
    bool lies_on_snow() const;

    double alpha = 1;
};

} // namespace fobby
