/*
 * Loads each listed picture frame by frame through an offscreen renderer and starts each sound on
 * a speaker, so a missing or unreadable asset is reported by its path.
 */
#include "core/picture.h"
#include "core/sound.h"
#include "host/sdl/offscreen_display.h"
#include "host/sdl/sdl_audio.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

TEST(assets, every_picture_loads) {
    const auto display = offscreen_display::open({16, 16}, FOBBY_ASSETS_DIR, false);
    ASSERT_TRUE(display) << display.failure;
    for (const picture_file& file : picture_files()) {
        for (int frame = 0; frame < file.frames; ++frame) {
            const std::string path = picture_path(file.id, frame);
            EXPECT_TRUE(display->renderer().load_texture(path, picture_use::flat)) << path;
        }
    }
}

TEST(assets, every_sound_plays) {
    // Must come before the speaker is made, so that no real audio device is needed; the override
    // priority also beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    sdl_audio speaker({FOBBY_ASSETS_DIR});
    for (int index = 0; index < sound_count; ++index) {
        const std::string path = sound_path(sound{index});
        const voice playing = speaker.start(path, {.streamed = is_music(sound{index})});
        EXPECT_NE(playing, voice::none) << path;
        // Stopped at once, so that voices do not pile up over the loop.
        speaker.stop(playing);
    }
    EXPECT_EQ(speaker.failure(), "");
}

} // namespace
} // namespace fobby
