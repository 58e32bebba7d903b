/*
 * Builds small models out of level meshes: miniature_of picks a list of posed parts and a motion
 * for each id, and the mesh list is taken from that same result, so what is built cannot differ
 * from what is drawn. Poses apply in the order they are written, scale first, so offsets are in
 * the miniature's own units and are not scaled. Most models are centred by a negative height
 * offset.
 */
#include "gameplay/miniatures.h"

namespace fobby {
namespace {

using enum mesh_id;
using parts = std::vector<miniature_part>;

// For the shell of the miniature teleporter, with the same half opacity as in the level.
constexpr draw_options ghostly_violet{.tint = rgb(0x9c3bd9), .alpha = 0.5};

// The parts come in by value and are moved on, so the temporary lists passed by miniature_of are
// not copied.
miniature tilted(parts made_of) {
    return {miniature::motion::tilted, std::move(made_of)};
}

miniature spun(parts made_of) {
    return {miniature::motion::spun, std::move(made_of)};
}

// The stem mesh is 16 high, so at a quarter of its size it reaches from -3 to 1, which is where
// the head is put. A change to the scale has to move one of the two.
parts tall_flower(mesh_id head) {
    return {{mod_flower_stem, sized(0.25, {0, 0, -3}), both_sides}, {head, sized(0.25, {0, 0, 1}), both_sides}};
}

// The trunk is scaled twice as much in height as across, 0.5 against 0.25, to span the gap between
// the foot at -3 and the stump at 3.
parts tree() {
    return {
        {mod_tree_bottom, sized(0.25, {0, 0, -3}), both_sides},
        {mod_tree_trunk, transform().scale(0.25, 0.25, 0.5).move(0, 0, -1), both_sides},
        {mod_tree_stump, sized(0.25, {0, 0, 3}), both_sides},
    };
}

// All five pieces share one pose, which keeps their edges together; moving one alone would open
// the cube.
parts ice_cube() {
    const transform pose = sized(0.3, vec3(-2.5));
    return {{mod_ice, pose}, {mod_ice_south, pose}, {mod_ice_north, pose}, {mod_ice_west, pose}, {mod_ice_east, pose}};
}

// The sparks come before the see-through shell, in the same order as in the level, so that they
// show through it.
parts sphere() {
    return {{mod_teleporter_effect, sized(0.25)}, {mod_teleporter, sized(0.25), ghostly_violet}};
}

parts glowing_fly() {
    const transform pose = sized(0.7, {-2, 0, 0});
    return {{mod_fire_fly_1, pose, both_sides}, {mod_fire_fly_butt, pose}};
}

// There is no offset before the turn, so it stands the wings and body on edge about the centre
// without shifting them.
parts pinned_butterfly() {
    const transform pose = sized(0.15).turn_y(90);
    return {
        {mod_butterfly_wing_left, pose, both_sides},
        {mod_butterfly_wing_right, pose, both_sides},
        {mod_butterfly, pose},
    };
}

parts twig() {
    return {
        {mod_stick, stood_up(sized(0.5, {0, -0.75, 0}), 80, -4.5)},
        {mod_stick_stub, stood_up(sized(0.5, {4.5, 0, 0}), 80, -4.5)},
    };
}

/// Where the pieces of a platform go to make a cube of a quarter of its size.
struct cube_faces {
    // The cube runs from -2 to 2, which is 16 at a quarter. The top is the corner's pose raised by
    // 4, the east face is it moved 4 along x, and the south face 4 along y.
    transform top = sized(0.25, {-2, -2, 2});
    transform corner = sized(0.25, {-2, -2, -2});
    transform east = sized(0.25, {2, -2, -2});
    transform south = sized(0.25, {-2, 2, -2});
};

// The rim pieces share one pose and are drawn from both sides. The top surface has a pose of its
// own because it is stretched flat, and it lies at 2.25, a quarter above the rim's origin.
parts grass_block() {
    const cube_faces at;
    return {
        {mod_platform_top_top, at.top, both_sides},
        {mod_platform_top_bottom, at.top, both_sides},
        {mod_platform_top_left, at.top, both_sides},
        {mod_platform_top_right, at.top, both_sides},
        {mod_platform_top_dirt, at.top},
        {mod_platform_top, transform().scale(3.5, 3.5, 0.25).move(-1.75, -1.75, 2.25)},
        {mod_platform_bottom, at.corner},
        {mod_platform_side_left, at.corner},
        {mod_platform_side_north, at.corner},
        {mod_platform_side_right, at.east},
        {mod_platform_side_south, at.south},
    };
}

// The same places as the grass block, with one mesh for each of the six faces.
parts snow_block() {
    const cube_faces at;
    return {
        {mod_platform_top_snow, at.top},     {mod_platform_bottom_snow, at.corner},
        {mod_platform_left_snow, at.corner}, {mod_platform_side_north_snow, at.corner},
        {mod_platform_right_snow, at.east},  {mod_platform_side_south_snow, at.south},
    };
}

} // namespace

miniature miniature_of(model_id model) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // model added without a miniature.
    switch (model) {
    case model_id::fobby: return tilted({{mod_fobby, sized(0.5, {0, 0, -3})}});
    case model_id::fubbly: return tilted({{mod_fubbly, sized(0.5, {0, 0, -3})}});
    case model_id::blue_flower: return tilted({{mod_blue_flower, sized(0.5), both_sides}});
    case model_id::daisy: return tilted(tall_flower(mod_daisy));
    case model_id::red_flower: return tilted(tall_flower(mod_red_flower));
    case model_id::big_tree: return tilted(tree());
    case model_id::grass_wall: return tilted({{mod_grass_wall, sized(0.125, {0, 0, -4})}});
    case model_id::mushroom: return tilted({{mod_mushroom_snow, sized(1, {0, 0, -2}), both_sides}});
    case model_id::tall_grass: return tilted({{mod_tall_grass, sized(0.3, {0, 0, -1}), both_sides}});
    case model_id::rock: return tilted({{mod_rock, sized(0.3), both_sides}});
    case model_id::ice: return tilted(ice_cube());
    case model_id::crystal: return tilted({{mod_crystal, sized(0.5, {0, 0, -4})}});
    case model_id::black_branch: return tilted({{mod_black_branch, sized(0.25, {0, 0, -4.5})}});
    case model_id::teleporter: return tilted(sphere());
    case model_id::leaf_floating: return tilted({{mod_leaf_floating, sized(0.4, {0, 0, 3.5})}});
    // The lift is applied after the turn, so it lowers the branch straight down whatever its
    // angle.
    case model_id::tree_branch: return spun({{mod_tree_branch, stood_up(sized(0.2), 50, -5), both_sides}});
    case model_id::big_rock: return spun({{mod_big_rock, sized(0.3, {0, 0, -2}), both_sides}});
    case model_id::big_leaf_plant: return spun({{mod_big_leaf_plant, sized(0.3, {-3, 0, -3.5}), both_sides}});
    case model_id::pine_tree_snow: return spun({{mod_pine_tree_snow, sized(0.3, {0, 0, -3.5}), both_sides}});
    case model_id::fire_fly: return spun(glowing_fly());
    case model_id::butterfly: return spun(pinned_butterfly());
    // At full size and already centred, so the default pose and options do.
    case model_id::blue_berry: return spun({{mod_blue_berry}});
    case model_id::bush: return spun({{mod_bush, sized(0.8, {0, 0, -3})}});
    case model_id::pushable_block: return spun({{mod_pushable_block, sized(0.3, {0, 0, -2.5})}});
    case model_id::moving_platform: return spun({{mod_moving_platform, sized(0.3, vec3(-2.5))}});
    case model_id::snow_wall: return spun({{mod_snow_wall, sized(0.2, {0, 0, -1.5})}});
    case model_id::orb: return spun({{mod_orb, sized(0.7)}});
    case model_id::grass_platform: return spun(grass_block());
    case model_id::snow_platform: return spun(snow_block());
    case model_id::crumbling_rock: return spun({{mod_crumbling_rock, sized(0.25, vec3(-3))}});
    case model_id::fallen_leaf: return spun({{mod_fallen_leaf, stood_up(sized(0.5), -90, -2.5), both_sides}});
    case model_id::stick: return spun(twig());
    case model_id::none: break;
    }
    // Reached for none and for a number that matches no model. The empty list gives an empty mesh
    // list too, so callers need no special case.
    return {};
}

std::vector<mesh_id> meshes_of(const std::vector<miniature_part>& made_of) {
    // Sized beforehand because the algorithm writes through the iterator and does not grow the
    // vector. The order is kept, and a mesh used twice is listed twice.
    std::vector<mesh_id> shapes(made_of.size());
    std::ranges::transform(made_of, shapes.begin(), &miniature_part::shape);
    return shapes;
}

std::vector<mesh_id> miniature_meshes(model_id model) {
    return meshes_of(miniature_of(model).parts);
}

} // namespace fobby
