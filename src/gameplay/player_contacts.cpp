#include "core/progress.h"
#include "gameplay/hidden_model.h"
#include "gameplay/mechanisms/bouncy_flower.h"
#include "gameplay/mechanisms/crumbling_rock.h"
#include "gameplay/mechanisms/daisy.h"
#include "gameplay/mechanisms/flower_stem.h"
#include "gameplay/mechanisms/leaf_parachute.h"
#include "gameplay/mechanisms/moving_platform.h"
#include "gameplay/mechanisms/pushable_block.h"
#include "gameplay/mechanisms/teleporter.h"
#include "gameplay/player.h"
#include "gameplay/player_feel.h"
#include "gameplay/projection.h"
#include "gameplay/solids/big_tree.h"
#include "gameplay/solids/ice.h"
#include "gameplay/solids/platform.h"
#include "gameplay/solids/snow_wall.h"
#include "gameplay/solids/stick.h"
#include "gameplay/solids/top_down_area.h"
#include "gameplay/solids/wall.h"
#include "menus/level_dialogs.h"

#include <type_traits>

namespace fobby {
namespace {

constexpr double model_grasp = 6; // above the feet
constexpr double model_reach = 16;
constexpr double leaf_reach = 7;
constexpr double teleporter_reach = 16;

struct shove {
    double reach;
    double speed;
};

constexpr shove off_a_daisy{16, 5};
constexpr shove off_a_player{12, 3};
constexpr double above_a_head = 8;

} // namespace

/// What one frame's overlaps on the plan mean for a player. The plan knows no heights, so each kind compares them, and
/// finds itself a floor, a ceiling or a wall. Nothing here moves the player up or down; that comes after.
class player_contacts {
public:
    player_contacts(fobby::game& game, player& me)
        : game(game), me(me), paused(game.pause_state.pause), lag(game.frame_state.lag) {}

    /// Each kind sees what those before it did, so the order matters. A wall puts the player back and lets them slide
    /// along it, tested against that wall alone, so the slide may take them into a solid met before it; then the
    /// frame's move is undone. Either way the player is now over solids that were met, or passed by, somewhere else,
    /// and what those hold up is found again.
    void meet_everything() {
        meet_all<snow_wall_short, snow_wall, stick, big_tree, flower_stem, daisy, bouncy_flower, crumbling_rock,
                 moving_platform, pushable_block, ice, platform, wall, hidden_model, leaf_parachute, teleporter,
                 top_down_area, player>();
        if (!put_back) return;
        if (is_inside_a_solid()) me.move_to(me.previous + me.carry);
        find_floors_on<stick, big_tree, crumbling_rock, moving_platform, pushable_block, ice, platform>();
    }

private:
    template <class... Kinds>
    void meet_all() {
        (meet_each<Kinds>(), ...);
    }

    template <class... Kinds>
    void find_floors_on() {
        (find_floors_on_each<Kinds>(), ...);
    }

    template <class Kind>
    void find_floors_on_each() {
        for (const Kind& solid : game.room.all<Kind>()) {
            if (is_there(solid) && me.overlaps(solid)) ceiling_or_floor(solid.z, solid.top());
        }
    }

    bool is_inside_a_solid() const {
        const auto at_every_height = [&](const body& solid) { return me.overlaps(solid); };
        const auto at_its_height = [&](const auto& solid) {
            return is_there(solid) && is_level_with(solid.z, solid.top()) && me.overlaps(solid);
        };
        return any_of_kinds<snow_wall_short, snow_wall, wall>(at_every_height) ||
               any_of_kinds<stick, big_tree, crumbling_rock, moving_platform, pushable_block, ice, platform>(
                   at_its_height);
    }

    template <class... Kinds, class Test>
    bool any_of_kinds(const Test& test) const {
        return (std::ranges::any_of(game.room.all<Kinds>(), test) || ...);
    }

    template <class Solid>
    static bool is_there(const Solid& solid) {
        if constexpr (std::is_same_v<Solid, crumbling_rock>) return !solid.is_crumbled;
        return true;
    }

    template <class Kind>
    void meet_each() {
        for (Kind& other : game.room.all<Kind>()) {
            if (me.overlaps(other)) meet(other);
        }
    }

    void meet(const snow_bank& bank) { hit_wall(bank); }
    void meet(const wall& barrier) { hit_wall(barrier); }
    void meet(const stick& log) { block_contact(log); }
    void meet(const big_tree& tree) { block_contact(tree); }
    void meet(const platform& ground) { block_contact(ground); }

    void meet(const flower_stem& stem) {
        if (paused) return;
        if (is_level_with(stem.z, stem.z2)) {
            hit_wall(stem);
            if (me.overlaps(stem)) step_out_of(stem);
        }
        ceiling_or_floor(stem.z, stem.z2);
    }

    void meet(const daisy& flower) {
        if (paused) return;
        const double head = flower.top();
        if (flower.is_solid()) {
            ceiling_or_floor(head, head);
            // A head that rights itself round a player who fell on to its stem would hold them there for good.
            const bool came_at_it = !me.overlaps(flower, -me.displacement());
            if (came_at_it && is_level_with(head, head)) hit_wall(flower);
        } else if (me.z <= head && head <= me.z2) {
            push_away(flower, off_a_daisy);
        }
    }

    void meet(bouncy_flower& flower) {
        const double head = flower.top();
        if (ceiling_or_floor(head, head)) {
            me.above_flower = true;
            me.my_flower = flower;
        }
        if (is_level_with(head, head)) hit_wall(flower);
        if (!paused && head - feel::flower_rim <= me.z && me.z <= head) {
            me.my_flower = flower;
            me.bounce_off_flower();
        }
    }

    void meet(crumbling_rock& rock) {
        if (rock.is_crumbled) return;
        block_contact(rock);
        if (paused || me.jump_or_fall == vertical_phase::rising || !is_landing_on(rock)) return;
        me.crumble_hop();
        rock.crumble();
    }

    void meet(const moving_platform& ferry) {
        block_contact(ferry);
        if (paused || !stands_on(ferry)) return;
        const vec2 step = ferry.displacement();
        for (const int axis : {0, 1}) {
            const vec2 part = along_axis(step, axis);
            if (!can_ride(ferry, part)) continue;
            me.move_by(part);
            me.carry[axis] = part[axis];
        }
    }

    void meet(pushable_block& crate) {
        if (paused) return;
        if (is_level_with(crate.z, crate.z2)) hit_wall(crate);
        if (find_floor(crate.z2)) me.on_pushable = true;
        if (!stands_on(crate)) return;
        crate.carry(me);
        me.update_cam = false;
    }

    void meet(const ice& sheet) {
        block_contact(sheet);
        if (paused) return;
        if (sheet.top_down && me.z2 < sheet.z) me.camera().top_down = true;
        if (!is_landing_on(sheet)) return;
        me.kick_off_slide();
        me.on_ice = true;
    }

    void meet(hidden_model& model) {
        if (std::abs(me.z + model_grasp - model.z) >= model_reach) return;
        // Its dialog would close the other along with itself, even the only way out of a finished level.
        if (game.room.exists<dialog>()) return;
        savefile save = game.save_io.open_savefile(game.party.user);
        const bool found_before = read_model_found(save, game.party.mode(), model.item);
        record_model_found(save, game.party.mode(), model.item);
        game.save_io.close_savefile(save);
        game.progress.collected_models.at(static_cast<std::size_t>(model.item)) = true;
        model.destroy();
        game.mixer.play_effect(sound::snd_hidden_item);
        open_hidden_model_dialog(game, found_before);
    }

    void meet(leaf_parachute& leaf) {
        if (!leaf.disabled && is_level_with(leaf.z - leaf_reach, leaf.z + leaf_reach)) me.catch_leaf(leaf);
    }

    void meet(const teleporter& entrance) {
        if (&entrance == me.current_teleporter.get()) return;
        if (me.z2 < entrance.z - teleporter_reach || me.z > entrance.z + teleporter_reach) return;
        for (teleporter& exit : game.room.all<teleporter>()) {
            if (&exit != &entrance && exit.teleport_id == entrance.teleport_id) me.arrive_at(exit);
        }
    }

    void meet(const top_down_area& area) {
        if (!paused && me.z2 < area.z2) me.camera().top_down = true;
    }

    void meet(const player& other) {
        if (paused || &other == &me) return;
        // Two who came out of one teleporter are inside each other already, and a wall would hold them there.
        const bool were_apart = !me.overlaps(other, other.displacement() - me.displacement());
        if (were_apart && is_level_with(other.z, other.z2)) hit_wall(other);
        ceiling_or_floor(other.z, other.z2);
        if (me.z >= other.z && me.z < other.z2 + above_a_head) push_away(other, off_a_player);
    }

    bool is_level_with(double bottom, double top) const { return bottom < me.z2 && top > me.z; }
    bool stands_on(const block& solid) const { return me.fall_to == solid.z2 && me.z == me.fall_to; }
    bool is_landing_on(const block& solid) const {
        return me.fall_to == solid.z2 && me.z <= me.fall_to + feel::about_to_land * lag;
    }

    template <class Solid>
    void block_contact(const Solid& solid) {
        ceiling_or_floor(solid.z, solid.top());
        if (is_level_with(solid.z, solid.top())) hit_wall(solid);
    }

    /// True when it is the highest floor so far.
    bool ceiling_or_floor(double bottom, double top) {
        if (bottom >= me.z2) me.hit_above = std::min(me.hit_above, bottom);
        return find_floor(top);
    }

    bool find_floor(double top) {
        if (top > me.z || top <= me.fall_to) return false;
        me.fall_to = top;
        me.above_flower = false; // one found earlier is now out of reach, underneath
        return true;
    }

    /// Takes this frame's move back, and makes again as much of it along each axis as fits.
    void hit_wall(const body& solid) {
        if (paused) return;
        put_back = true;
        me.move_to(me.previous + me.carry);
        for (const int axis : {0, 1}) {
            const vec2 step = along_axis(me.velocity(), axis);
            if (!move_clear_of(solid, step)) move_clear_of(solid, step / 2.0);
        }
        me.speed = 0;
    }

    bool move_clear_of(const body& solid, vec2 step) {
        const bool is_clear = !me.overlaps(solid, step);
        if (is_clear) me.move_by(step);
        return is_clear;
    }

    /// A stem that a moving platform has carried into the player shoves them along.
    void step_out_of(const flower_stem& stem) {
        move_clear_of(stem, 2.0 * stem.carried_by);
        move_clear_of(stem, -2.0 * stem.carried_by);
    }

    void push_away(const body& from, const shove& how) {
        const double distance = point_distance(me.position(), from.position());
        if (distance >= how.reach) return;
        // Two players on the very same spot must not both go the same way.
        me.direction = distance > 0 ? point_direction(me.position(), from.position()) : 180.0 * me.index();
        me.speed = -how.speed * lag;
    }

    bool can_ride(const moving_platform& ferry, vec2 step) const {
        const auto would_meet = [&](const body& solid) { return me.overlaps(solid, step); };
        if (ferry.collides_with_walls && std::ranges::any_of(game.room.all<wall>(), would_meet)) return false;
        return me.can_be_carried(step);
    }

    fobby::game& game;
    player& me;
    const bool paused;
    const double lag;
    bool put_back = false;
};

void player::contacts() {
    player_contacts(game, *this).meet_everything();
}

bool player::can_be_carried(vec2 step) const {
    const auto would_hit = [&](const auto& solid) { return solid.z < z2 && solid.top() > z && overlaps(solid, step); };
    return std::ranges::none_of(game.room.all<platform>(), would_hit) &&
           std::ranges::none_of(game.room.all<big_tree>(), would_hit);
}

} // namespace fobby
