#pragma once

#include "gameplay/world_object.h"

namespace fobby {

/// A bank of snow that blocks the way at every height.
class snow_bank : public world_object {
public:
    using parent_kinds = kinds<world_object, snow_bank>;

    snow_bank(fobby::game& game, const placement& place);

    void room_start() override;
    void draw(const viewport& view) const override;

    static constexpr double usual_zscale = 10; // where the level gives no height
    double image_zscale = usual_zscale;

private:
    transform my_matrix;
};

/// Always stops the camera.
class snow_wall final : public snow_bank {
public:
    using snow_bank::snow_bank;
};

/// The top-down camera looks over it.
class snow_wall_short final : public snow_bank {
public:
    using snow_bank::snow_bank;
};

} // namespace fobby
