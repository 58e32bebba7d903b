#pragma once

#include "core/mixer.h"

namespace fobby {

/// The sounds that a player has only one of at a time.
class player_sounds {
public:
    player_sounds(fobby::mixer& mixer, const preferences& settings) : mixer(mixer), settings(settings) {}

    /// Dropped while the last one still sounds.
    void step(sound footfall);
    /// `pace` is the share of full speed; at 0 the skates fall silent.
    void skate(double pace);
    void glide(bool gliding, double lag);

private:
    fobby::mixer& mixer;
    const preferences& settings;
    sound_instance my_hop_sound;
    sound_instance my_ice_sound;
    sound_instance my_parachute_sound;
};

} // namespace fobby
