/*
 * Stores the values given for one instance in a slot for each field, and fills in defaults only
 * when they are asked for.
 */
#include "worlds/level_file.h"

#include <algorithm>

namespace fobby {

// The slot of `field::scale` itself stays empty, so a reader has to ask for x_scale and y_scale.
void placed::set(field which, double value) {
    if (which == field::scale) {
        set(field::x_scale, value);
        set(field::y_scale, value);
    } else {
        values.at(static_cast<std::size_t>(which)) = value;
    }
}

placement placed::place() const {
    const placed& given = *this;
    return {given[field::x].value_or(0), given[field::y].value_or(0), given[field::x_scale].value_or(1),
            given[field::y_scale].value_or(1), given[field::angle].value_or(0)};
}

// A player without a number counts as player 1.
bool level_file::has_player(int number) const {
    return std::ranges::any_of(
        instances, [&](const placed& one) { return one.is("player") && one[field::player].value_or(1) == number; });
}

std::string level_asset(room_id level) {
    return "levels/" + room_name(level) + ".toml";
}

} // namespace fobby
