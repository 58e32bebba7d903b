#pragma once

#include "worlds/level_floor.h"

namespace fobby {

/// The ground of the winter levels, and the glitter on all their snow.
class snow_floor final : public level_floor {
public:
    /// Only one share of the sparkles shows at a time, and which one changes as the camera moves: that is the twinkle.
    static constexpr int glitter_shares = 5;

    explicit snow_floor(fobby::game& game);

    void room_start() override;
    void draw(const viewport& view) const override;

private:
    std::vector<vec3> strew_sparkles() const;
    void bake_glitter();
    void draw_glitter(vec3 eye) const;

    bool is_day;
    std::array<mesh, glitter_shares> glitter;
};

} // namespace fobby
