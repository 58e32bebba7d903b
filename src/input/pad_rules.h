#pragma once

#include "core/records.h"

#include <string_view>

namespace fobby {

/// Raw axes that read -1 until the pad first reports them, and so are not to be used before that.
enum class late_axes { none, left_vertical, right_stick };

/// The layout of a pad that its platform does not know.
struct pad_rule {
    std::string_view description;
    int buttons = 0;
    int axes = 0;
    pad_layout layout;
    late_axes late = late_axes::none;
};

// Null for a pad that needs no rule.
const pad_rule* find_windows_rule(const pad_identity& pad);
const pad_rule* find_older_macos_rule(const pad_identity& pad);

} // namespace fobby
