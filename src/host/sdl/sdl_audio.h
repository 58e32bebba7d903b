#pragma once

#include "host/audio.h"
#include "host/sdl/asset_folder.h"
#include "host/sdl/edge_ramp.h"
#include "host/sdl/sdl_handles.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>
#include <string>

namespace fobby {

/// The loudspeaker through SDL's mixer. Without a sound device nothing starts, and the game runs silent.
class sdl_audio final : public audio_output {
public:
    explicit sdl_audio(asset_folder folder);
    sdl_audio(const sdl_audio&) = delete;
    sdl_audio& operator=(const sdl_audio&) = delete;
    ~sdl_audio() override;

    void preload(std::string_view asset) override;
    voice start(std::string_view asset, const playback& how) override;
    void stop(voice which) override;
    void set_paused(voice which, bool paused) override;
    void set_gain(voice which, double gain) override;
    bool is_playing(voice which) const override;

    /// Moves a change of the track's volume on, and starts a track, or goes on with one, that waited for a fade out
    /// to end. Called once a frame.
    void move_music_on();

    /// Empty unless a sound would not load.
    const std::string& failure() const { return load_failure; }

private:
    static constexpr int channel_count = 32;

    /// Read when readied, decoded when first played: in the device's format the long ones take half a megabyte each,
    /// and a level plays few of them.
    struct effect_sound {
        std::string encoded;
        sdl_handle<Mix_Chunk, Mix_FreeChunk> decoded;
    };

    struct waiting_track {
        std::string asset;
        playback how;
    };

    /// From one volume of the mixer's to another, starting at a time in milliseconds.
    struct glide {
        int from = MIX_MAX_VOLUME;
        int to = MIX_MAX_VOLUME;
        std::uint64_t start = 0;
    };

    void fade_out_for_good();
    voice start_music(std::string_view asset, const playback& how);
    void pause_music(bool paused);
    void resume_faded_music();
    void glide_music_volume();
    void start_waiting_music();
    void end_music();
    voice start_effect(std::string_view asset, const playback& how);
    effect_sound& read_effect(std::string_view asset);
    Mix_Chunk* effect(std::string_view asset);
    voice new_voice() { return static_cast<voice>(++voices_started); }
    bool is_music(voice which) const { return which != voice::none && which == music_voice; }
    std::optional<int> channel_of(voice which) const;

    asset_folder assets;
    sdl_service service{SDL_INIT_AUDIO};
    bool has_device;
    std::map<std::string, effect_sound, std::less<>> effects;
    sdl_handle<Mix_Music, Mix_FreeMusic> music;
    std::optional<waiting_track> next_track; // the music voice's, until the mixer has let the track before go
    voice music_voice = voice::none;
    int music_loops = 0;
    bool music_paused = false;
    glide music_glide;
    bool resuming = false; // the pause is over, but the track has not finished fading out for it
    double paused_at = -1; // seconds into the track, or -1 for one that the mixer itself holds paused
    std::array<voice, channel_count> channel_voices{}; // what each channel played last
    std::array<edge_ramp, channel_count> ramps;        // the loops' own
    std::array<bool, channel_count> ramped{};          // whether a channel plays a loop through its ramp
    int voices_started = 0;
    std::string load_failure;
};

} // namespace fobby
