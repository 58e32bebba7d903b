/*
 * Plays sounds through a mixer into a scripted output and reads back the gain and the pause of its
 * voices. Fades move on by advance(), which takes seconds.
 */
#include "core/mixer.h"
#include "host/scripted/scripted_parts.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

class mixer_test : public testing::Test {
protected:
    const scripted_audio::playing_voice* heard(sound which) const { return output.find(sound_path(which)); }

    scripted_audio output;
    preferences settings;
    // Built from the two members above it, so it must stay declared after them.
    mixer sounds{output, settings};
};

} // namespace

TEST_F(mixer_test, a_volume_reaches_its_own_group_playing_and_later) {
    sounds.play_music(sound::snd_music_1_1);
    sounds.play_effect(sound::snd_hidden_item);
    sounds.set_effects_volume(0.3);
    sounds.play_effect(sound::snd_key_2);
    EXPECT_EQ(heard(sound::snd_hidden_item)->how.gain, 0.3);
    EXPECT_EQ(heard(sound::snd_key_2)->how.gain, 0.3);
    EXPECT_EQ(heard(sound::snd_music_1_1)->how.gain, 0.5);

    sounds.set_effects_volume(0);
    // At volume 0 an effect is not even started, while play() lies outside the group and still
    // sounds.
    EXPECT_FALSE(sounds.play_effect(sound::snd_jump).is_playing());
    EXPECT_TRUE(sounds.play(sound::snd_key_1).is_playing());
}

TEST_F(mixer_test, silent_music_stays_paused) {
    sounds.play_music(sound::snd_music_3_rain);
    sounds.pause_music();
    sounds.set_music_volume(0);
    sounds.resume_music();
    EXPECT_TRUE(heard(sound::snd_music_3_rain)->paused);
    sounds.set_music_volume(0.1);
    sounds.resume_music();
    EXPECT_FALSE(heard(sound::snd_music_3_rain)->paused);
}

TEST_F(mixer_test, a_loop_fades_to_exactly_nothing_and_ends_with_its_handle) {
    {
        sound_instance glide = sounds.play_effect(sound::snd_parachute, true);
        glide.set_gain(0, 100);
        // Half of the 100 ms has passed, so 0.5 has come down to 0.25. The next 0.06 s goes past
        // the end and must stop at exactly 0.
        sounds.advance(0.05);
        EXPECT_NEAR(glide.gain(), 0.25, 1e-9);
        sounds.advance(0.06);
        EXPECT_EQ(glide.gain(), 0);
        EXPECT_TRUE(glide.is_playing());
    }
    EXPECT_FALSE(sounds.is_playing(sound::snd_parachute));
}

} // namespace fobby
