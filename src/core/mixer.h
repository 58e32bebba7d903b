#pragma once

#include "core/records.h"
#include "core/sound.h"
#include "host/audio.h"

#include <memory>
#include <vector>

namespace fobby {

class mixer;

/// One playing of an effect, or none. A loop ends with its handle; any other effect rings out.
class sound_instance {
public:
    sound_instance() = default;

    bool is_playing() const;
    /// The gain now, which moves during a fade; 0 once it has stopped.
    double gain() const;
    /// An absolute gain: the caller multiplies the effects volume in.
    void set_gain(double gain, double fade_ms = 0);
    bool is_fading() const;
    void stop();

private:
    friend class mixer;

    struct stopper {
        void operator()(mixer* owner) const;

        voice playing;
        bool looped;
    };

    sound_instance(mixer& owner, voice playing, bool looped) : owner(&owner, {playing, looped}) {}
    voice playing() const { return owner.get_deleter().playing; }

    std::unique_ptr<mixer, stopper> owner;
};

/// Plays the game's sounds in two groups, music and effects, whose gains follow the player's settings.
class mixer {
public:
    mixer(audio_output& output, preferences& settings);

    /// Starts an effect even at volume 0, where it is silent.
    sound_instance play(sound effect, bool looped = false);
    /// Starts an effect only if it would be heard.
    sound_instance play_effect(sound effect, bool looped = false);
    /// Loops a track in place of any other.
    void play_music(sound track);

    bool is_playing(sound which) const;
    void stop(sound which);
    void pause(sound which) { set_paused(which, true); }
    void resume(sound which) { set_paused(which, false); }

    void set_music_volume(double gain);
    void set_effects_volume(double gain);
    void stop_all_music();
    // Neither does anything at music volume 0.
    void pause_music() { set_music_paused(true); }
    void resume_music() { set_music_paused(false); }

    /// Moves the fades on.
    void advance(double seconds);

private:
    friend class sound_instance;

    struct channel {
        voice playing;
        sound which;
        double gain;
        double target = gain;
        double fade_left = 0; // seconds
    };

    voice start(sound which, const playback& how);
    channel* find(voice playing);
    void fade(channel& one, double gain, double seconds);
    void set_group_gain(bool music, double gain);
    void set_paused(sound which, bool paused);
    void set_music_paused(bool paused);

    audio_output& output;
    preferences& settings;
    std::vector<channel> channels;
};

} // namespace fobby
