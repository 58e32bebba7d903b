#pragma once

#include "worlds/level_floor.h"

namespace fobby {

/// The ground of the summer levels. By night only the grass around the camera is drawn, over plain black.
class grass_floor final : public level_floor {
public:
    explicit grass_floor(fobby::game& game);

    void draw(const viewport& view) const override;

private:
    void build_meshes() override;
    void draw_by_night(vec3 eye) const;

    bool is_night;
    mesh night_ground;
};

} // namespace fobby
