#pragma once

#include "core/game.h"
#include "worlds/particles.h"

namespace fobby {

enum class particle_kind { snow_flake, rain_drop, fallen_leaf };

/// Where something that falls over `falling` comes down: the highest top of a platform or ice under it, or the ground.
double landing_height(const room& among, const footprint& falling);

/// The weather: it keeps the whole room's sky filled with snow, rain or leaves.
class snow_fall final : public game_object {
public:
    /// It is everywhere, so its place means nothing.
    snow_fall(fobby::game& game, const placement& place);

    void room_start() override;
    void step() override;
    void draw(const viewport& view) const override;

    particle_kind spawned_object = particle_kind::snow_flake;
    double spawn_speed = 1; // the time that a particle costs, in 1/30 s
    double max_z = 400;

    std::vector<snow_flake> flakes;
    std::vector<rain_drop> drops;

private:
    bool is_rain() const { return spawned_object == particle_kind::rain_drop; }
    void spawn(double z);

    double spawn_alarm = 0;
};

} // namespace fobby
