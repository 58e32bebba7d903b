/*
 * Keeps the hop, skating and wind sounds to one instance each, starting one only when the stored
 * instance has stopped.
 */
#include "gameplay/player_sounds.h"

namespace fobby {
namespace {

constexpr double glide_fade_ms = 60;

} // namespace

void player_sounds::step(sound footfall) {
    if (!my_hop_sound.is_playing()) my_hop_sound = mixer.play_effect(footfall);
}

void player_sounds::skate(double pace) {
    if (pace == 0) return my_ice_sound.stop();
    if (!my_ice_sound.is_playing()) my_ice_sound = mixer.play_effect(sound::snd_ice_skate, true);
    my_ice_sound.set_gain(settings.effects_vol * pace);
}

void player_sounds::glide(bool gliding, double lag) {
    sound_instance& wind = my_parachute_sound;
    if (!wind.is_playing()) {
        if (gliding) wind = mixer.play_effect(sound::snd_parachute, true);
    } else if (wind.gain() == 0) {
        // A fade started below runs over several calls; this ends it at silence, so a later glide
        // can start the loop afresh.
        wind.stop();
    } else if (!gliding && !wind.is_fading()) {
        wind.set_gain(0, glide_fade_ms / lag);
    }
}

} // namespace fobby
