#pragma once

#include <cstddef>
#include <string_view>

namespace fobby {

/// Whatever a level file can say about an instance.
// clang-format off
enum class field {
    x, y, scale, x_scale, y_scale, angle,
    z, z2, height, image_zscale, z_override, direction, tilt,
    player, teleport_id, cull, gray, large, is_round,
    my_speed, x_min, x_max, y_min, y_max, collides_with_walls,
    n, south, e, w, lower, top_down,
    spawned_object, spawn_speed, max_z,
};
// clang-format on

inline constexpr std::size_t field_count = static_cast<std::size_t>(field::max_z) + 1;

/// How a value is written. It is held as a number all the same.
enum class value_form { number, whole_number, flag, colour, particle };

struct field_rule {
    field which;
    std::string_view name;
    value_form form;
    double least;
    double most;
};

/// Null for a name that no field has.
const field_rule* find_field(std::string_view name);

} // namespace fobby
