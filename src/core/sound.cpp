/*
 * Turns a sound into the path of its file. The enumerator's number picks the name at the same
 * position, so the table and the enum in sound.h must keep the same order.
 */
#include "core/sound.h"

#include <string_view>

namespace fobby {
namespace {

// clang-format off
constexpr std::array<std::string_view, sound_count> sound_names{
    "orb", "orb_2", "bouncy_flower", "jump", "jump_2", "ceiling_hit", "land", "daisy",
    "level_finish", "stone", "ice_skate", "ice_hop", "teleport", "parachute", "hidden_item",
    "crumble_rock", "rain_puddle",
    "music_1_1", "music_1_2", "music_2_1", "music_2_2", "music_3_1", "music_3_2", "music_4_1",
    "music_4_2", "music_1_rain", "music_3_rain",
    "key_fail", "key_1", "key_2",
};
// clang-format on

} // namespace

std::string sound_path(sound which) {
    // snd_jump is number 3, which gives "sounds/snd_jump.ogg". A number past the table makes at()
    // throw.
    return "sounds/snd_" + std::string(sound_names.at(static_cast<std::size_t>(which))) + ".ogg";
}

} // namespace fobby
