/*
 * Starts sounds on the audio output and keeps a channel for each, with its gain and fade. A
 * sound_instance holds a voice and looks its channel up in the mixer at each call, so an ended
 * sound reads as silent. The fades move only in advance, which also drops the channels of ended
 * sounds.
 */
#include "core/mixer.h"

#include <algorithm>

namespace fobby {

// Runs when a handle lets go of its mixer. The mixer is borrowed, so nothing is deleted, and it
// must outlive the handles of loops.
void sound_instance::stopper::operator()(mixer* owner) const {
    if (looped) owner->output.stop(playing);
}

bool sound_instance::is_playing() const {
    return owner && owner->find(playing()) != nullptr;
}

double sound_instance::gain() const {
    return is_playing() ? owner->find(playing())->gain : 0;
}

void sound_instance::set_gain(double gain, double fade_ms) {
    if (is_playing()) owner->fade(*owner->find(playing()), gain, fade_ms / 1000);
}

bool sound_instance::is_fading() const {
    return is_playing() && owner->find(playing())->fade_left > 0;
}

void sound_instance::stop() {
    // The deleter stops only loops, so any other effect has to be stopped here, while the handle
    // still knows its voice.
    if (owner) owner->output.stop(playing());
    owner.reset();
}

mixer::mixer(audio_output& output, preferences& settings) : output(output), settings(settings) {
    for (int number = 0; number < sound_count; ++number) {
        const auto which = static_cast<sound>(number);
        if (!is_music(which)) output.preload(sound_path(which));
    }
}

sound_instance mixer::play(sound effect, bool looped) {
    return {*this, start(effect, {.looped = looped, .gain = settings.effects_vol}), looped};
}

sound_instance mixer::play_effect(sound effect, bool looped) {
    return settings.effects_vol > 0 ? play(effect, looped) : sound_instance();
}

void mixer::play_music(sound track) {
    stop_all_music();
    start(track, {.looped = true, .streamed = true, .gain = settings.music_vol});
}

bool mixer::is_playing(sound which) const {
    return std::ranges::any_of(
        channels, [&](const channel& one) { return one.which == which && output.is_playing(one.playing); });
}

void mixer::stop(sound which) {
    for (const channel& one : channels) {
        if (one.which == which) output.stop(one.playing);
    }
}

void mixer::set_music_volume(double gain) {
    set_group_gain(true, gain);
    settings.music_vol = gain;
}

void mixer::set_effects_volume(double gain) {
    set_group_gain(false, gain);
    settings.effects_vol = gain;
}

void mixer::stop_all_music() {
    for (const channel& one : channels) {
        if (is_music(one.which)) output.stop(one.playing);
    }
}

void mixer::advance(double seconds) {
    // Ended channels go first, so that the loop below sets no gain on them.
    std::erase_if(channels, [&](const channel& one) { return !output.is_playing(one.playing); });
    for (channel& one : channels) {
        if (one.fade_left <= 0) continue;
        // Moving by the step's share of the time left makes the fade a straight line. From 1 to 0
        // in 2 seconds, a step of 0.5 covers 0.5 / 2 and gives 0.75; the next covers 0.5 / 1.5 and
        // gives 0.5. The cap at 1 keeps a long step from overshooting the target.
        one.gain = std::lerp(one.gain, one.target, std::min(1.0, seconds / one.fade_left));
        one.fade_left -= seconds;
        output.set_gain(one.playing, one.gain);
    }
}

voice mixer::start(sound which, const playback& how) {
    const voice playing = output.start(sound_path(which), how);
    channels.push_back({playing, which, how.gain});
    return playing;
}

mixer::channel* mixer::find(voice playing) {
    const auto found = std::ranges::find(channels, playing, &channel::playing);
    // A channel stays listed until the next advance after its voice ends, so the output is asked
    // too. The pointer goes stale once channels are added or erased.
    return found != channels.end() && output.is_playing(playing) ? &*found : nullptr;
}

void mixer::fade(channel& one, double gain, double seconds) {
    one.target = gain;
    one.fade_left = seconds;
    if (seconds > 0) return;
    one.gain = gain;
    output.set_gain(one.playing, gain);
}

void mixer::set_group_gain(bool music, double gain) {
    for (channel& one : channels) {
        // This overrides gains set through single handles too, and the 0 seconds end a fade under
        // way.
        if (is_music(one.which) == music) fade(one, gain, 0);
    }
}

void mixer::set_paused(sound which, bool paused) {
    for (const channel& one : channels) {
        if (one.which == which) output.set_paused(one.playing, paused);
    }
}

void mixer::set_music_paused(bool paused) {
    if (settings.music_vol <= 0) return;
    for (const channel& one : channels) {
        if (is_music(one.which)) output.set_paused(one.playing, paused);
    }
}

} // namespace fobby
