#pragma once

#include <array>
#include <string>

namespace fobby {

// clang-format off
enum class sound {
    snd_orb, snd_orb_2, snd_bouncy_flower, snd_jump, snd_jump_2, snd_ceiling_hit, snd_land, snd_daisy,
    snd_level_finish, snd_stone, snd_ice_skate, snd_ice_hop, snd_teleport, snd_parachute, snd_hidden_item,
    snd_crumble_rock, snd_rain_puddle,
    snd_music_1_1, snd_music_1_2, snd_music_2_1, snd_music_2_2, snd_music_3_1, snd_music_3_2, snd_music_4_1,
    snd_music_4_2, snd_music_1_rain, snd_music_3_rain,
    snd_key_fail, snd_key_1, snd_key_2,
};
// clang-format on

inline constexpr int sound_count = static_cast<int>(sound::snd_key_2) + 1;

constexpr bool is_music(sound which) {
    return which >= sound::snd_music_1_1 && which <= sound::snd_music_3_rain;
}

/// The effects that go on for as long as their cause does.
inline constexpr std::array looping_effects{sound::snd_ice_skate, sound::snd_stone, sound::snd_parachute};

std::string sound_path(sound which);

} // namespace fobby
