/*
 * Rests an orb on the highest surface beneath it, then sends it after a player who comes within
 * reach until it is collected and counted. Settling must come first, as it fixes the height, the
 * shadow and when the orb may be hidden. From the first approach on, my_player keeps the chase
 * going out of reach, and z_override stops surfaces from lifting the orb. A moving platform can
 * carry it in after_step, and its shadow follows.
 */
#include "gameplay/orb.h"

#include "gameplay/ambient.h"
#include "gameplay/hud.h"
#include "gameplay/mechanisms/bouncy_flower.h"
#include "gameplay/mechanisms/crumbling_rock.h"
#include "gameplay/mechanisms/daisy.h"
#include "gameplay/mechanisms/moving_platform.h"
#include "gameplay/orb_shadow.h"
#include "gameplay/player.h"
#include "gameplay/solids/big_tree.h"
#include "gameplay/solids/ice.h"
#include "gameplay/solids/platform.h"

namespace fobby {
namespace {

enum timer { settling, catching_up };

constexpr std::array colourings{mesh_id::mod_orb, mesh_id::mod_orb_2, mesh_id::mod_orb_3};

constexpr double hover = 8;
constexpr double shadow_lift = 0.5;
constexpr double shadow_scale = 0.375;
constexpr double far_above_shadow = 64;

constexpr double reach = 20;
constexpr double catching_up_frames = 12;

// Per 1/30 s.
constexpr double flight_speed = 4;
constexpr double climb = 3;
constexpr double grasp_across = 13;
constexpr double grasp_up = 4;

} // namespace

orb::orb(fobby::game& game, const placement& place)
    : world_object(game, place, footprint_shape::centred(6, 6)), z_shadow(shadow_lift),
      my_model(colourings.at(game.random.pick(colourings.size()))) {
    depth = draw_depth::orbs;
    direction = game.random.below(360);
    // One frame later than the flowers, so that a daisy has settled before its top is read here.
    set_timer(settling, 2);
}

void orb::timer_fired(int timer) {
    if (timer == settling) {
        settle();
    } else if (my_player) {
        move_to(my_player->position());
        z = my_player->z;
    }
}

void orb::settle() {
    settle_with_shadow_on<platform>();
    settle_with_shadow_on<bouncy_flower>();
    settle_with_shadow_on<daisy>();
    settle_with_shadow_on<big_tree>();
    settle_with_shadow_on<crumbling_rock>();
    for (const ice& sheet : game.room.all<ice>()) {
        orb_on_platform(sheet, sheet.z2);
        // Comparing exactly works because the shadow's height was set by this same sum.
        on_ice = on_ice || z_shadow == sheet.z2 + shadow_lift;
    }
    // Needs the final heights of both orb and shadow, so it comes after all the surfaces.
    choose_sweep();
    // On ice a separate object stands in for the shadow, and draw leaves its own out.
    if (on_ice) game.make<orb_shadow>(*this);
}

template <class Solid>
void orb::settle_with_shadow_on() {
    for (const Solid& solid : game.room.all<Solid>()) orb_on_platform(solid, solid.top());
}

// The order of the solids does not matter: with tops at 16 and 32 it ends at 32 either way, its
// shadow at 32.5. An orb with z_override keeps its height and still gets a shadow.
void orb::orb_on_platform(const body& solid, double top) {
    if ((top <= z && !z_override) || !overlaps(solid)) return;
    if (!z_override) z = top;
    cast_shadow_on(top);
}

void orb::rise_onto(const body& solid, double top) {
    if (!z_override && top > z && overlaps(solid)) z = top;
    choose_sweep();
}

void orb::cast_shadow_on(double top) {
    // The shadow moves up and not down. With z at 32 a surface at 40 is refused, because the orb
    // is drawn at 40 and its shadow would be above it.
    if (top > z_shadow && top < z + hover) z_shadow = top + shadow_lift;
}

/// The shadow of one that is out of sight overhead is how a player learns of it, so such an orb is never hidden.
void orb::choose_sweep() {
    const bool skip_z_test = z - z_shadow > far_above_shadow;
    sweep_when = skip_z_test ? swept::never : swept::when_anything_moves;
}

void orb::step() {
    // One already on its way to a player flies on out of sight: left on its last heading it would sail past them and
    // away for good, and the level could not be finished.
    if (!visible && !my_player) return;
    // The direction is both the spin and the heading, so the turn comes before fly_to, which
    // overwrites it.
    if (!game.pause_state.pause_for_dialog || !ambient_frozen(game)) direction += 1;
    if (my_player) fly_to(*my_player);

    const double lag = game.frame_state.lag;
    for (player& someone : game.room.all<player>()) {
        if (!is_within(someone, reach, reach)) continue;
        set_timer(catching_up, catching_up_frames);
        // With two players in reach, the later one in the room's list is the one it follows.
        my_player = someone;
        z_override = true;
        fly_to(someone);
        // The grasp shrinks with the frame, to 6.5 across and 2 up at a lag of 0.5. Returning at
        // once keeps a second player from collecting the same orb.
        if (is_within(someone, grasp_across * lag, grasp_up * lag)) return be_collected_by(someone);
    }
}

void orb::fly_to(const player& target) {
    const double lag = game.frame_state.lag;
    direction = point_direction(position(), target.position());
    speed = flight_speed * lag;
    // Overshooting does no harm: a gap of 1 becomes 2 on the other side, still inside the grasp of
    // 4, and both scale with the lag. Raising climb above grasp_up could make it bob past a
    // player.
    if (target.z != z) z += std::copysign(climb * lag, target.z - z);
}

bool orb::is_within(const player& someone, double across, double up) const {
    return std::abs(someone.z - z) < up && point_distance(position(), someone.position()) < across;
}

void orb::be_collected_by(player& collector) {
    game.mixer.play_effect(game.random.either(sound::snd_orb, sound::snd_orb_2));
    destroy();
    // The game is still read after destroy, so the object has to outlive that call. Without a hud
    // the orb goes uncounted.
    if (hud* level = game.room.first<hud>()) level->count_orb(collector);
}

void orb::after_step() {
    const moving_platform* carrier = find_moving_platform();
    if (carrier == nullptr) return;
    ride(*carrier);
    // After the ride, since the test compares the platform's top with the orb's new height.
    cast_shadow_on(carrier->z2);
}

void orb::draw(const viewport& view) const {
    if (!seen_in(view)) return;
    // The hover is added in drawing alone; z stays the height it rests at, which the reach and
    // surface tests use.
    game.render_state.mesh_draw(my_model, transform().turn_z(direction).move(x, y, z + hover));
    if (!on_ice) draw_shadow();
}

void orb::draw_shadow() const {
    const auto blended = game.render_state.with_alpha();
    const transform flat = transform().turn_z(direction).scale(shadow_scale, shadow_scale, 1);
    game.render_state.mesh_draw(mesh_id::mod_shadow, flat.move(x, y, z_shadow));
}

} // namespace fobby
