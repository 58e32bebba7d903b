#include "host/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fobby {
namespace {

constexpr int sample_rate = 44100;
constexpr int stereo = 2;
constexpr int buffer_samples = 1024;
constexpr int for_ever = -1;
constexpr int any_channel = -1;
// A loop told to stop fades out within the next buffer that the device mixes, and lets its channel go a few later.
constexpr int closing_ms = 3 * buffer_samples * 1000 / sample_rate;
// The mixer fades a track a buffer at a time, so a fade must span several to be heard as one.
constexpr int music_fade_ms = 8 * buffer_samples * 1000 / sample_rate;

bool open_device() {
    return Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, stereo, buffer_samples, nullptr, 0) == 0;
}

void ramp_samples(int /*channel*/, void* stream, int bytes, void* ramp) {
    const std::span samples(static_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    static_cast<edge_ramp*>(ramp)->apply(samples, stereo);
}

int volume_of(double gain) {
    return gain > 0 ? static_cast<int>(std::lround(std::min(gain, 1.0) * MIX_MAX_VOLUME)) : 0;
}

} // namespace

sdl_audio::sdl_audio(asset_folder folder)
    : assets(std::move(folder)), has_device(service.is_running() && open_device()) {
    if (has_device) Mix_AllocateChannels(channel_count);
}

sdl_audio::~sdl_audio() {
    if (!has_device) return;
    fade_out_for_good();
    Mix_HaltMusic(); // or freeing a fading track would wait for its fade
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

/// The device stops from one sample to the next when the program ends, and whatever still sounds would end in a
/// click. So it all fades out first, as a paused track does, and the device is closed once the fades are over.
void sdl_audio::fade_out_for_good() {
    if (Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0 && Mix_FadingMusic() != MIX_FADING_OUT) {
        Mix_FadeOutMusic(music_fade_ms);
    }
    for (int channel = 0; channel < channel_count; ++channel) {
        if (Mix_Playing(channel) == 0 || Mix_Paused(channel) != 0) continue;
        if (ramped[channel]) {
            ramps[channel].set_open(false);
            Mix_ExpireChannel(channel, closing_ms);
        } else {
            Mix_FadeOutChannel(channel, music_fade_ms);
        }
    }
    // The fades go by the samples mixed, and a busy machine may mix them late; but a device that has stalled is not
    // waited for long.
    const auto still_sounding = [] {
        return (Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0) || Mix_Playing(-1) > Mix_Paused(-1);
    };
    const std::uint64_t give_up = SDL_GetTicks64() + std::uint64_t{4} * (music_fade_ms + closing_ms);
    while (still_sounding() && SDL_GetTicks64() < give_up) SDL_Delay(closing_ms);
}

void sdl_audio::preload(std::string_view asset) {
    if (has_device) read_effect(asset);
}

voice sdl_audio::start(std::string_view asset, const playback& how) {
    if (!has_device) return voice::none;
    return how.streamed ? start_music(asset, how) : start_effect(asset, how);
}

void sdl_audio::stop(voice which) {
    if (is_music(which)) {
        music_voice = voice::none;
        next_track.reset();
        end_music();
    }
    const auto channel = channel_of(which);
    if (!channel) return;
    channel_voices[*channel] = voice::none; // over for the game at once, though a loop takes a moment to close
    if (!ramped[*channel]) {
        Mix_HaltChannel(*channel);
        return;
    }
    ramps[*channel].set_open(false);
    Mix_ExpireChannel(*channel, closing_ms);
}

/// A paused loop plays on in silence, so that it can fade out and back in.
void sdl_audio::set_paused(voice which, bool paused) {
    if (is_music(which)) pause_music(paused);
    const auto channel = channel_of(which);
    if (!channel) return;
    if (ramped[*channel])
        ramps[*channel].set_open(!paused);
    else
        (paused ? Mix_Pause : Mix_Resume)(*channel);
}

void sdl_audio::set_gain(voice which, double gain) {
    if (is_music(which)) {
        if (next_track)
            next_track->how.gain = gain;
        else
            music_glide = {.from = Mix_VolumeMusic(-1), .to = volume_of(gain), .start = SDL_GetTicks64()};
    }
    const auto channel = channel_of(which);
    if (!channel) return;
    if (ramped[*channel])
        ramps[*channel].set_gain(std::clamp(gain, 0.0, 1.0));
    else
        Mix_Volume(*channel, volume_of(gain));
}

/// A track that stops or starts from one sample to the next clicks, and the mixer can fade a track only in or out. So
/// a paused track fades out and ends where it was, and fades in from there when it goes on.
void sdl_audio::pause_music(bool paused) {
    if (paused == music_paused) return;
    music_paused = paused;
    if (paused && std::exchange(resuming, false)) return; // the fade of the pause before goes on
    if (next_track) {
        start_waiting_music();
        return;
    }
    if (paused) {
        paused_at = Mix_GetMusicPosition(music.get());
        if (paused_at < 0 || Mix_FadeOutMusic(music_fade_ms) == 0) {
            paused_at = -1;
            Mix_PauseMusic();
        }
        return;
    }
    if (paused_at < 0) {
        Mix_ResumeMusic();
        return;
    }
    resuming = true;
    resume_faded_music();
}

/// The mixer cannot turn a fade out round, and cutting it short would click, so a pause that is over before its
/// fade waits for the end of it.
void sdl_audio::resume_faded_music() {
    if (!resuming || music_paused || Mix_PlayingMusic() != 0) return;
    resuming = false;
    Mix_FadeInMusicPos(music.get(), music_loops, music_fade_ms, paused_at);
}

/// A track held paused by the mixer is silent already, and would never end a fade.
void sdl_audio::end_music() {
    const bool held = music_paused && paused_at < 0;
    music_paused = resuming = false;
    if (held || Mix_FadeOutMusic(music_fade_ms) == 0) Mix_HaltMusic();
}

bool sdl_audio::is_playing(voice which) const {
    if (is_music(which)) return music_paused || resuming || next_track || Mix_PlayingMusic() != 0;
    const auto channel = channel_of(which);
    return channel && Mix_Playing(*channel) != 0;
}

/// The mixer plays one track at a time, so a new one waits for the one before to fade out.
voice sdl_audio::start_music(std::string_view asset, const playback& how) {
    if (music_voice != voice::none) end_music();
    music_paused = false;
    next_track = waiting_track{std::string(asset), how};
    music_voice = new_voice();
    start_waiting_music();
    return music_voice;
}

void sdl_audio::move_music_on() {
    glide_music_volume();
    resume_faded_music();
    start_waiting_music();
}

/// A track's volume that jumps from one buffer to the next clicks, so it moves as fast as a fade would.
void sdl_audio::glide_music_volume() {
    const int now = Mix_VolumeMusic(-1);
    if (now == music_glide.to) return;
    const double done = std::min(1.0, static_cast<double>(SDL_GetTicks64() - music_glide.start) / music_fade_ms);
    Mix_VolumeMusic(static_cast<int>(std::lround(std::lerp(music_glide.from, music_glide.to, done))));
}

void sdl_audio::start_waiting_music() {
    if (!next_track || music_paused || Mix_PlayingMusic() != 0) return;
    const waiting_track track = std::move(*next_track);
    next_track.reset();
    music.reset(Mix_LoadMUS(assets.path_of(track.asset).c_str()));
    if (!music) load_failure = assets.complaint_about(track.asset);
    music_glide = {.from = volume_of(track.how.gain), .to = volume_of(track.how.gain)};
    Mix_VolumeMusic(music_glide.to); // the track fades in anyway
    music_loops = track.how.looped ? for_ever : 0;
    paused_at = -1;
    if (!music || Mix_FadeInMusic(music.get(), music_loops, music_fade_ms) != 0) music_voice = voice::none;
}

voice sdl_audio::start_effect(std::string_view asset, const playback& how) {
    Mix_Chunk* const chunk = effect(asset);
    const int channel = Mix_GroupAvailable(any_channel);
    if (!chunk || channel < 0) return voice::none;
    // The gain and the ramp come first, or the mixer's thread could let the first samples out without them.
    // A loop's gain is its ramp's, which eases every change of it.
    Mix_Volume(channel, how.looped ? MIX_MAX_VOLUME : volume_of(how.gain));
    Mix_UnregisterAllEffects(channel);
    ramped[channel] = how.looped;
    if (how.looped) {
        ramps[channel].reset(std::clamp(how.gain, 0.0, 1.0));
        Mix_RegisterEffect(channel, ramp_samples, nullptr, &ramps[channel]);
    }
    if (Mix_PlayChannel(channel, chunk, how.looped ? for_ever : 0) < 0) return voice::none;
    return channel_voices[channel] = new_voice();
}

sdl_audio::effect_sound& sdl_audio::read_effect(std::string_view asset) {
    if (const auto found = effects.find(asset); found != effects.end()) return found->second;
    effect_sound& sound = effects[std::string(asset)];
    if (std::optional<std::string> bytes = assets.read(asset))
        sound.encoded = std::move(*bytes);
    else
        load_failure = assets.complaint_about(asset);
    return sound;
}

Mix_Chunk* sdl_audio::effect(std::string_view asset) {
    effect_sound& sound = read_effect(asset);
    if (sound.decoded || sound.encoded.empty()) return sound.decoded.get();
    sound.decoded.reset(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(sound.encoded.data(), static_cast<int>(sound.encoded.size())), 1));
    if (!sound.decoded) load_failure = assets.complaint_about(asset);
    std::string().swap(sound.encoded);
    return sound.decoded.get();
}

std::optional<int> sdl_audio::channel_of(voice which) const {
    const auto* const found = std::ranges::find(channel_voices, which);
    if (which == voice::none || found == channel_voices.end()) return std::nullopt;
    return static_cast<int>(found - channel_voices.begin());
}

} // namespace fobby
