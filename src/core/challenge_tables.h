#pragma once

#include "core/room_id.h"

#include <array>

namespace fobby::challenge_tables {

/// By mode number - 1, then by level index. A record at or below its target wins the challenge.
using targets = std::array<std::array<int, level_count>, 2>;

// clang-format off
inline constexpr targets time_challenges{{ // whole seconds
    {{
         14,  22,  33,  46,  58,  31,  43, 106, // summer
         61, 168,  50,  93, 135, 127,  65,  60, // winter
         21,  44,  34,  51,  33,  73,  27,  45, // summer night
         55,  90,  42,  46,  36,  28,  70,  71, // winter night
         33,  57, 160,  52,  72,  40,  61,  44, // bonus
    }},
    {{
          7,  12,  15,  20,  30,  15,  24,  50, // summer
         32, 100,  27,  55,  60,  85,  40,  34, // winter
         15,  30,  19,  36,  14,  58,  15,  37, // summer night
         30,  55,  35,  30,  13,  20,  38,  32, // winter night
         22,  30,  85,  31,  40,  23,  40,  24, // bonus
    }},
}};

inline constexpr targets jump_challenges{{
    {{
          5,   5,  15,   0,  23,  15,  20,  37, // summer
         11,  15,  18,  45,  21,  10,  13,  36, // winter
         10,  21,   6,  18,   8,  22,  11,  25, // summer night
         26,  43,  12,  26,  12,  16,   1,  38, // winter night
          0,  12,  32,  27,  27,  13,   4,  16, // bonus
    }},
    {{
          3,   5,  16,   0,  23,  15,  21,  55, // summer
         11,  16,  19,  46,  23,  16,  14,  38, // winter
         13,  22,   6,  18,   8,  27,  18,  25, // summer night
         26,  47,  14,  33,  12,  20,   2,  38, // winter night
          0,  12,  32,  29,  27,  25,   4,  28, // bonus
    }},
}};
// clang-format on

/// The challenges to win, of the 80, for each bonus level.
inline constexpr std::array<int, levels_per_world> unlock_bonus_levels{8, 16, 24, 32, 40, 48, 56, 64};

} // namespace fobby::challenge_tables
