/*
 * Offers the music and effects volumes as two rows of percentages, read from the preferences and
 * written through the mixer.
 */
#include "core/strings.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/screens/screens.h"
#include "menus/value_button.h"

namespace fobby {
namespace {

// The rows work in steps of 10 from 0 to 100, while the volumes are fractions: a stored 0.7 is
// shown as 70 and set again as 70 / 100.
constexpr value_range percent{0, 100, 10};

// The volume is set before the sound is played, so the player hears the new level and not the old
// one.
void set_effects_and_play_one(game& game, double value) {
    game.mixer.set_effects_volume(value / 100);
    game.mixer.play(sound::snd_ceiling_hit);
}

constexpr setting music{
    .caption = str_music_vol,
    .image = picture::ambience_volume,
    .key = "Music",
    .range = percent,
    .get = [](const preferences& now) { return now.music_vol * 100; },
    .set = [](game& game, double value) { game.mixer.set_music_volume(value / 100); },
};

constexpr setting effects{
    .caption = str_effects_vol,
    .image = picture::effects_volume,
    .key = "Effects",
    .range = percent,
    .get = [](const preferences& now) { return now.effects_vol * 100; },
    .set = set_effects_and_play_one,
};

} // namespace

void build_settings_audio(game& game) {
    game.make<menu>(game.texts(str_audio_settings), picture::audio);
    add_value_button(game, music);
    add_value_button(game, effects);
    arrange_in_one_column(game);
    add_back_button(game, go_back_to(game, room_id::settings));
}

} // namespace fobby
