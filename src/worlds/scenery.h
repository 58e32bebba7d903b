#pragma once

#include "gameplay/world_object.h"

namespace fobby {

enum class scenery_kind {
    crystal,
    black_branch,
    tree_branch,
    big_leaf_plant,
    bush,
    pine_tree_snow,
    big_rock,
    blue_berry,
    vine,
};

struct scenery_traits;

/// A decoration that stays as the level posed it, and touches nobody.
class scenery : public world_object {
public:
    scenery(fobby::game& game, const placement& place, scenery_kind kind);

    void room_start() override;
    void draw(const viewport& view) const override;
    /// A half-transparent one, drawn with the others of its kind by their batch.
    void draw_glass() const;
    /// Halfway up its mesh, as drawn.
    vec3 centre() const;

    double tilt = 0; // degrees from upright

protected:
    mesh_id my_model;
    transform my_matrix;

private:
    const scenery_traits& traits;
};

template <scenery_kind Kind>
class scenery_of final : public scenery {
public:
    scenery_of(fobby::game& game, const placement& place) : scenery(game, place, Kind) {}
};

using crystal = scenery_of<scenery_kind::crystal>;
using black_branch = scenery_of<scenery_kind::black_branch>;
using tree_branch = scenery_of<scenery_kind::tree_branch>;
using big_leaf_plant = scenery_of<scenery_kind::big_leaf_plant>;
using bush = scenery_of<scenery_kind::bush>;
using pine_tree_snow = scenery_of<scenery_kind::pine_tree_snow>;
using big_rock = scenery_of<scenery_kind::big_rock>;

/// It chooses its own size and turn.
class blue_berry final : public scenery {
public:
    blue_berry(fobby::game& game, const placement& place);
};

/// Its scale does not size it, but chooses among a strand and two loops.
class vine final : public scenery {
public:
    vine(fobby::game& game, const placement& place) : scenery(game, place, scenery_kind::vine) {}

    void room_start() override;
};

} // namespace fobby
