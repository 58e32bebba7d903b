/*
 * Ties each kind's name to the fields that it takes and to a function that makes the object and
 * applies them. A setting pairs a field with an assignment, and kind() derives both the field bits
 * and the make function from one list of settings, so the two cannot disagree. The finished rows
 * stand in two constant tables, which are handed out as spans and searched together by find_kind.
 */
#include "worlds/level_kinds.h"

#include "gameplay/hidden_model.h"
#include "gameplay/mechanisms/bouncy_flower.h"
#include "gameplay/mechanisms/crumbling_rock.h"
#include "gameplay/mechanisms/daisy.h"
#include "gameplay/mechanisms/leaf_parachute.h"
#include "gameplay/mechanisms/moving_platform.h"
#include "gameplay/mechanisms/pushable_block.h"
#include "gameplay/mechanisms/teleporter.h"
#include "gameplay/orb.h"
#include "gameplay/player.h"
#include "gameplay/solids/big_tree.h"
#include "gameplay/solids/grass_wall.h"
#include "gameplay/solids/height_wall.h"
#include "gameplay/solids/ice.h"
#include "gameplay/solids/platform.h"
#include "gameplay/solids/snow_wall.h"
#include "gameplay/solids/stick.h"
#include "gameplay/solids/top_down_area.h"
#include "gameplay/solids/tree_wall.h"
#include "worlds/butterfly.h"
#include "worlds/dirt.h"
#include "worlds/fallen_leaf.h"
#include "worlds/fire_fly.h"
#include "worlds/level_file.h"
#include "worlds/rain_puddle.h"
#include "worlds/scenery.h"
#include "worlds/snow_fall.h"

#include <algorithm>

namespace fobby {
namespace {

/// How a field of the file reaches an instance, of whatever kind.
template <class Assign>
struct setting {
    // The rule of this field in the field table has already limited the value before it gets here.
    field which;
    Assign assign;
};

// Takes the type of the lambda from the initialiser, since that type has no name to write out.
template <class Assign>
setting(field, Assign) -> setting<Assign>;

// clang-format off
constexpr setting z{field::z, [](auto& made, double value) { made.z = value; }};
constexpr setting z2{field::z2, [](auto& made, double value) { made.z2 = value; }};
// Values are held as doubles, and the parameter type of each lambda converts them: here 0 becomes
// false and 1 true.
constexpr setting z_override{field::z_override, [](auto& made, bool value) { made.z_override = value; }};
constexpr setting height{field::height, [](auto& made, double value) { made.height = value; }};
constexpr setting image_zscale{field::image_zscale, [](auto& made, double value) { made.image_zscale = value; }};
// The file may give -360 to 360, so the direction is wrapped before it is stored.
constexpr setting direction{field::direction, [](body& made, double value) { made.direction = wrap_degrees(value); }};
constexpr setting tilt{field::tilt, [](scenery& made, double value) { made.tilt = value; }};
// The conversion to int loses nothing, because the field's rule accepts only whole numbers.
constexpr setting number{field::player, [](player& made, int value) { made.number = value; }};
// Colours go up to 0xffffff, which a double holds exactly.
constexpr setting teleport_id{field::teleport_id, [](teleporter& made, std::uint32_t id) { made.teleport_id = id; }};
constexpr setting cull{field::cull, [](tree_wall& made, bool value) { made.cull = value; }};
constexpr setting gray{field::gray, [](big_tree& made, bool value) { made.gray = value; }};
// Only true does anything: false leaves the shape that the tree already has, just as if the field
// were not given.
constexpr setting large{field::large, [](big_tree& made, bool is) { if (is) made.shape = big_tree::large_shape; }};
constexpr setting is_round{field::is_round, [](dirt& made, bool value) { made.is_round = value; }};

constexpr setting my_speed{field::my_speed, [](moving_platform& made, double value) { made.my_speed = value; }};
constexpr setting x_min{field::x_min, [](moving_platform& made, double value) { made.x_min = value; }};
constexpr setting x_max{field::x_max, [](moving_platform& made, double value) { made.x_max = value; }};
constexpr setting y_min{field::y_min, [](moving_platform& made, double value) { made.y_min = value; }};
constexpr setting y_max{field::y_max, [](moving_platform& made, double value) { made.y_max = value; }};
constexpr setting collides_with_walls{field::collides_with_walls,
                                      [](moving_platform& made, bool value) { made.collides_with_walls = value; }};

constexpr setting north{field::n, [](ice& made, bool value) { made.n = value; }};
constexpr setting south{field::south, [](ice& made, bool value) { made.south = value; }};
constexpr setting east{field::e, [](ice& made, bool value) { made.e = value; }};
constexpr setting west{field::w, [](ice& made, bool value) { made.w = value; }};
constexpr setting lower{field::lower, [](ice& made, double value) { made.lower = value; }};
constexpr setting top_down{field::top_down, [](ice& made, bool value) { made.top_down = value; }};

constexpr setting spawn_speed{field::spawn_speed, [](snow_fall& made, double value) { made.spawn_speed = value; }};
constexpr setting max_z{field::max_z, [](snow_fall& made, double value) { made.max_z = value; }};
// The value is an index into the particle names of the value reader, so particle_kind must number
// its members in the same order.
constexpr setting spawned_object{field::spawned_object,
                                 [](snow_fall& made, int value) { made.spawned_object = particle_kind(value); }};

// For the kinds that would otherwise choose their own size and turn.
constexpr setting x_size{field::x_scale, [](body& made, double value) { made.x_scale = value; }};
constexpr setting y_size{field::y_scale, [](body& made, double value) { made.y_scale = value; }};
// Both this and `turn` read the file's angle, but they write different members: the small props
// turn by direction, the blue berry by angle.
constexpr setting yaw{field::angle, [](body& made, double value) { made.direction = value; }};
constexpr setting turn{field::angle, [](body& made, double value) { made.angle = value; }};
// clang-format on

template <class Kind, const auto&... Settings>
void make(game& game, const placed& given) {
    // The object is made first, from its place, scales and angle, and only then receives its
    // settings, in the order in which its row lists them. A field that the file leaves out is
    // skipped, so a platform with z = 40 and no z2 gets its z assigned and keeps the z2 it was
    // made with. A kind without settings, such as the wall, never uses `made`.
    [[maybe_unused]] Kind& made = game.make<Kind>(given.place());
    ((given[Settings.which] ? Settings.assign(made, *given[Settings.which]) : void()), ...);
}

// The bit's position is the enumerator's value: x, y and scale are 0, 1 and 2, so together they
// give 7. The last field, max_z, is bit 33, which is why the one is widened to 64 bits before it
// is shifted. The mask has room for 64 fields.
constexpr std::uint64_t bits_of(std::initializer_list<field> fields) {
    std::uint64_t bits = 0;
    for (const field each : fields) bits |= std::uint64_t(1) << static_cast<unsigned>(each);
    return bits;
}

/// The one list of settings says both what the file may give the kind and how that is applied.
template <class Kind, const auto&... Settings>
constexpr level_kind kind(std::string_view name, const kind_traits& traits = {}) {
    // Every kind takes these six, since make() always builds the object from placed::place(),
    // which reads them.
    const std::uint64_t place =
        bits_of({field::x, field::y, field::scale, field::x_scale, field::y_scale, field::angle});
    // The traits come first because they fill the base class; the members follow in the order of
    // their declaration.
    return {traits, name, place | bits_of({Settings.which...}), make<Kind, Settings...>};
}

// The width is used both ways for the footprint, and having a footprint is what lets these props
// be scattered. Their size and yaw are settings too, so they are assigned again after the making,
// but only where the file gives them.
template <class Prop>
constexpr level_kind small_prop(std::string_view name, double width) {
    return kind<Prop, z, z_override, x_size, y_size, yaw>(name, {.foot = footprint_shape::centred(width, width)});
}

/// Its crown may lean over whatever is beside it.
constexpr footprint_shape stem = footprint_shape::centred(4, 4);

// Designated members have to keep the order of kind_traits, and what is left out keeps its default
// there: any habitat, a place needed, no wall piece, no footprint and a usual top of 16.
constexpr kind_traits plant{.foot = stem};
constexpr kind_traits summer_plant{.habitat = habitat::grass, .foot = stem};
// Neither whole nor from a corner, so a bank may be cut to fit its line.
constexpr kind_traits snow_bank_traits{.habitat = habitat::snow, .piece = wall_piece{32}};

// The order of the rows is the order of making, so moving one changes when its objects come into
// being. To let a kind take another field, add the setting to its row; the field bits follow by
// themselves. Only a row with a piece can be laid along a line, and only one with a foot can be
// scattered. The snow fall alone may leave out x and y.
constexpr std::array setting_table{
    kind<wall>("wall", {.piece = wall_piece{.length = 16, .from_corner = true}}),
    kind<grass_wall, z, image_zscale>("grass_wall", {.piece = wall_piece{.length = 44, .whole = true}}),
    kind<tree_wall, z, image_zscale, cull>("tree_wall", {.habitat = habitat::grass, .piece = wall_piece{64, true}}),
    kind<snow_wall, image_zscale>("snow_wall", snow_bank_traits),
    kind<snow_wall_short, image_zscale>("snow_wall_short", snow_bank_traits),
    kind<height_wall, z, z2>("height_wall", {.usual_top = height_wall::usual_top}),
    kind<top_down_area, z2>("top_down_area", {.usual_top = top_down_area::usual_top}),

    kind<platform, z, z2>("platform"),
    kind<ice, z, z2, north, south, east, west, lower, top_down>("ice"),
    kind<big_tree, z, z_override, height, gray, large>("big_tree"),

    kind<moving_platform, z, z2, my_speed, direction, x_min, x_max, y_min, y_max, collides_with_walls>(
        "moving_platform"),
    kind<crumbling_rock, z, z2>("crumbling_rock", {.usual_top = crumbling_rock::side}),
    kind<bouncy_flower, z, z_override, height>("bouncy_flower"),
    kind<daisy, z, z_override, height>("daisy"),
    kind<teleporter, z, teleport_id>("teleporter"),
    kind<leaf_parachute, z>("leaf_parachute"),

    kind<orb, z, z_override>("orb"),
    kind<hidden_model, z>("hidden_model"),
    kind<stick, z, z_override, height>("stick"),

    small_prop<small_rock>("small_rock", 24),
    small_prop<mushroom>("mushroom", 7),
    small_prop<blue_flower>("blue_flower", 29),
    small_prop<tall_grass>("tall_grass", 26),
    small_prop<fallen_leaf>("fallen_leaf", 28),
    kind<dirt, z, is_round>("dirt", {.foot = dirt::patch}),
    kind<rain_puddle, z>("rain_puddle", {.habitat = habitat::rain, .foot = footprint_shape::centred(40, 40)}),

    kind<crystal, z, tilt>("crystal", plant),
    kind<black_branch, z, tilt>("black_branch", plant),
    kind<tree_branch, z, tilt>("tree_branch", plant),
    kind<pine_tree_snow, z, tilt>("pine_tree_snow", plant),
    kind<big_leaf_plant, z, tilt>("big_leaf_plant", summer_plant),
    kind<bush, z, tilt>("bush", summer_plant),
    kind<blue_berry, z, x_size, y_size, turn>("blue_berry", summer_plant),
    kind<vine, z>("vine", summer_plant),
    kind<big_rock, z>("big_rock", {.foot = footprint_shape::centred(24, 24)}),

    kind<fire_fly, z>("fire_fly", summer_plant),
    kind<butterfly, z>("butterfly", {.habitat = habitat::grass}),
    kind<snow_fall, spawned_object, spawn_speed, max_z>("snow_fall", {.needs_place = false}),
};

// Kept apart from the other table because these are made after the floor and the hud. A name
// should stand in one table only.
constexpr std::array acting_table{
    kind<player, number, z, direction>("player"),
    kind<pushable_block, z, z2>("pushable_block"),
};

} // namespace

// The span views a constant table, so pointers to its kinds stay good, and `placed` relies on that
// by keeping one.
std::span<const level_kind> setting_kinds() {
    return setting_table;
}

std::span<const level_kind> acting_kinds() {
    return acting_table;
}

// The setting kinds are searched first, so they would win if both tables had the same name.
const level_kind* find_kind(std::string_view name) {
    for (const std::span<const level_kind> kinds : {setting_kinds(), acting_kinds()}) {
        const auto found = std::ranges::find(kinds, name, &level_kind::name);
        // The span ends with the loop, but the address is that of the row in the table itself.
        if (found != kinds.end()) return &*found;
    }
    return nullptr;
}

} // namespace fobby
