#pragma once

#include "core/game.h"
#include "worlds/level_catalogue.h"
#include "worlds/mesh_set.h"

namespace fobby {

/// The ground of a level. It also holds the meshes that everything in the level is drawn with.
class level_floor : public game_object {
public:
    level_floor(fobby::game& game, floor_kind season);

    /// The side of the square that a room of this size stands on by day.
    static double turned_side(vec2 room_size) { return std::max(room_size.x, room_size.y) + floor_margin; }

    void room_start() override;
    void timer_fired(int /*timer*/) override { build_meshes(); }
    void step() override;

protected:
    static constexpr double small_floor_side = 1000;

    virtual void build_meshes();
    void draw_ground(const transform& where) const;

    // Until a kind of floor says otherwise: a square turned by 45 degrees, whose edges the fog and the walls hide.
    mesh_id ground;
    transform my_matrix;

private:
    static constexpr double floor_margin = 512;

    enum timer { first_reload, second_reload };

    floor_kind season;
    mesh_id day_ground;
    model_id hidden_item = model_id::none; // remembered, since the model itself may be taken
    std::optional<mesh_set> meshes;
};

} // namespace fobby
