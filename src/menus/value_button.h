#pragma once

#include "menus/button.h"

namespace fobby {

/// Equal steps from one end to the other, and then round again.
struct value_range {
    double least = 0;
    double most = 1;
    double step = 1;
};

// The ways in which a caption shows a value.
std::string as_number(const texts& language, double value);
std::string as_on_or_off(const texts& language, double value);

/// All there is to say about one of the player's settings. Its button applies and stores every change at once.
struct setting {
    phrase caption;
    picture image;
    std::string_view key; // in the save
    value_range range{};
    std::string (*shown)(const texts&, double) = as_number;
    double (*get)(const preferences&);
    void (*set)(game&, double);
};

/// Has side arrows and a bar unless there are only two values. Its caption follows the value, whoever changes it.
button& add_value_button(game& game, const setting& which);

} // namespace fobby
