#include "host/sdl/sdl_audio.h"

#include "host/sdl/folder_store.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace fobby {
namespace {

constexpr std::size_t frames_a_buffer = 1024;

/// The loudspeaker with SDL's disk driver behind it, which writes down what the device plays: 16-bit stereo frames,
/// as fast as a real device would play them.
class recorded_audio : public testing::Test {
protected:
    recorded_audio() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~recorded_audio() override {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// The loudest sample of each buffer that the device played, up to the last one that was not silent.
    std::vector<int> buffer_peaks() const {
        const std::string bytes = folder_store(folder.path).read("played.raw", SIZE_MAX).bytes;
        std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
        std::vector<int> peaks;
        for (std::size_t at = 0; at < samples.size(); ++at) {
            if (at % (2 * frames_a_buffer) == 0) peaks.push_back(0);
            peaks.back() = std::max(peaks.back(), std::abs(int{samples[at]}));
        }
        while (!peaks.empty() && peaks.back() < 16) peaks.pop_back();
        return peaks;
    }

    scratch_folder folder;
    std::string file = folder.path + "/played.raw";
};

TEST_F(recorded_audio, the_end_of_the_program_fades_out_what_still_sounds_rather_than_cut_it_off) {
    {
        sdl_audio speaker({FOBBY_ASSETS_DIR});
        speaker.start("sounds/snd_music_1_1.ogg", {.looped = true, .streamed = true});
        speaker.start("sounds/snd_stone.ogg", {.looped = true});
        SDL_Delay(600);
    }
    const std::vector<int> peaks = buffer_peaks();
    ASSERT_GT(peaks.size(), 8U) << "the device played too little to tell";
    const int level = peaks[peaks.size() / 2];
    EXPECT_GT(level, 2000) << "the music and the stone should be sounding";
    // A fade steps down a buffer at a time; a cut ends on a buffer at the full level.
    EXPECT_LT(peaks.back(), level / 4) << "the last buffer that sounded peaked at " << peaks.back();
}

} // namespace
} // namespace fobby
