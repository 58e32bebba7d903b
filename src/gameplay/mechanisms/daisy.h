#pragma once

#include "gameplay/mechanisms/flower.h"

namespace fobby {

class player;

/// A flower that trembles under a player, tips them off after a second, and rights itself.
class daisy final : public flower {
public:
    enum class tilt { upright, tipping, rising };

    daisy(fobby::game& game, const placement& place);

    void step() override;
    void draw(const viewport& view) const override;

    bool is_solid() const { return tip_over != tilt::tipping; }

    tilt tip_over = tilt::upright;
    bool shaking = false;

private:
    bool notice_players();
    void tremble(bool stood_on);
    void tip();
    void rise();
    vec2 tilt_step() const;
    bool tilt_is_over();

    handle<player> my_player;          // the last to stand on it
    std::optional<double> shake_alarm; // how long it has trembled, in 1/30 s
    double tilt_alarm = 0;

    // Degrees about x and about y.
    vec2 shake{};
    vec2 tipping{};
};

} // namespace fobby
