/*
 * Keeps one table with the name, written form and limits of every field, and looks a rule up by
 * name. A rule that find_field hands out points into that table, which is a constant, so the
 * pointer stays good for the whole run.
 */
#include "worlds/level_fields.h"

#include <algorithm>
#include <array>

namespace fobby {
namespace {

using enum value_form;

// Generous: the limits are there to catch a slipped digit, and to keep a level's memory and loading time bounded.
constexpr double nearest = -2000;
constexpr double farthest = 10000;
constexpr double lowest = -500;
constexpr double highest = 2000;
// Above zero, so a file can neither flatten an instance to nothing nor mirror it with a negative
// scale.
constexpr double least_scale = 0.01;
constexpr double most_scale = 600;

// A new field needs a row here as well as its enumerator: with a row too few the array still
// compiles and ends in an entry with an empty name. The order of the rows does not matter, since
// they are searched by name and each says which field it is for.
constexpr std::array<field_rule, field_count> rules{{
    {field::x, "x", number, nearest, farthest},
    {field::y, "y", number, nearest, farthest},
    {field::scale, "scale", number, least_scale, most_scale},
    {field::x_scale, "x_scale", number, least_scale, most_scale},
    {field::y_scale, "y_scale", number, least_scale, most_scale},
    {field::angle, "angle", number, -360, 360},
    {field::z, "z", number, lowest, highest},
    {field::z2, "z2", number, lowest, highest},
    {field::height, "height", number, 1, highest},
    {field::image_zscale, "image_zscale", number, least_scale, 100},
    {field::z_override, "z_override", flag, 0, 1},
    {field::direction, "direction", number, -360, 360},
    {field::tilt, "tilt", number, -180, 180},
    {field::player, "player", whole_number, 1, 2},
    {field::teleport_id, "teleport_id", colour, 0, 0xffffff},
    {field::cull, "cull", flag, 0, 1},
    {field::gray, "gray", flag, 0, 1},
    {field::large, "large", flag, 0, 1},
    {field::is_round, "is_round", flag, 0, 1},
    {field::my_speed, "my_speed", number, -16, 16},
    {field::x_min, "x_min", number, 0, farthest},
    {field::x_max, "x_max", number, 0, farthest},
    {field::y_min, "y_min", number, 0, farthest},
    {field::y_max, "y_max", number, 0, farthest},
    {field::collides_with_walls, "collides_with_walls", flag, 0, 1},
    {field::n, "n", flag, 0, 1},
    {field::south, "south", flag, 0, 1},
    {field::e, "e", flag, 0, 1},
    {field::w, "w", flag, 0, 1},
    {field::lower, "lower", number, 0, highest},
    {field::top_down, "top_down", flag, 0, 1},
    {field::spawned_object, "spawned_object", particle, 0, 2},
    {field::spawn_speed, "spawn_speed", number, 0.25, 1000},
    {field::max_z, "max_z", number, 1, highest},
}};

} // namespace

// Names are compared whole and with their case, so "X" finds nothing although "x" does.
const field_rule* find_field(std::string_view name) {
    const auto* found = std::ranges::find(rules, name, &field_rule::name);
    return found != rules.end() ? found : nullptr;
}

} // namespace fobby
