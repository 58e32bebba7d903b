/*
 * Loads a PNG through `gl_picture` with a folder for coded copies, and checks that a copy gives
 * the same texels as coding afresh, is reused while the picture stays the same, and is replaced
 * once the picture changes or the copy is damaged. `coded` loads without a folder and serves as
 * the reference, `loaded` loads with one, and both read every level back from OpenGL. The display
 * has to be open first, as it provides the OpenGL context for all of this.
 */
#include "host/sdl/gl_picture.h"
#include "host/sdl/offscreen_display.h"
#include "host/sdl/sdl_handles.h"
#include "support/scratch_folder.h"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

namespace fobby {
namespace {

std::string read_whole(const std::filesystem::path& file) {
    std::ifstream reader(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(reader), {}};
}

class kept_pictures : public testing::Test {
protected:
    // A fatal failure here keeps the test's body from running without a context.
    void SetUp() override { ASSERT_TRUE(display) << display.failure; }

    /// An opaque picture of odd size, so that its largest level takes several bands and each smaller one ends part
    /// way into a block. `shade` tells two such pictures apart.
    void save_picture(int shade) const {
        const sdl_surface made(SDL_CreateRGBSurfaceWithFormat(0, 300, 203, 24, SDL_PIXELFORMAT_RGB24));
        for (int y = 0; y < made->h; ++y) {
            // Steps by `pitch` and not by 900, the bytes of 300 texels, since SDL may pad its
            // rows.
            auto* const row = static_cast<std::uint8_t*>(made->pixels) + std::ptrdiff_t{y} * made->pitch;
            for (int x = 0; x < made->w; ++x) {
                std::uint8_t* const texel = row + std::ptrdiff_t{3} * x;
                // Values wrap at 256: at x = 40 and shade 0 the product 280 is stored as 24.
                texel[0] = static_cast<std::uint8_t>(x * 7 + shade);
                texel[1] = static_cast<std::uint8_t>((x ^ y) * 3);
                texel[2] = static_cast<std::uint8_t>(y + shade);
            }
        }
        ASSERT_EQ(IMG_SavePNG(made.get(), picture.c_str()), 0);
    }

    /// The texels of every level of the picture, as the driver samples them.
    static std::vector<std::vector<std::uint8_t>> texels_of(const std::unique_ptr<gl_picture>& loaded) {
        if (!loaded) return {};
        glBindTexture(GL_TEXTURE_2D, *loaded->image);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        std::vector<std::vector<std::uint8_t>> levels;
        // Halves each side, rounding down but never below 1, as OpenGL sizes its levels: 300 x
        // 203, 150 x 101, 75 x 50 and so on to 1 x 1, nine levels in all.
        for (glm::ivec2 size = loaded->size();; size = glm::max(size / 2, 1)) {
            std::vector<std::uint8_t>& texels = levels.emplace_back(std::size_t{4} * size.x * size.y);
            glGetTexImage(GL_TEXTURE_2D, static_cast<int>(levels.size() - 1), GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
            if (size == glm::ivec2(1)) return levels;
        }
    }

    /// As coded afresh, with nothing kept.
    std::vector<std::vector<std::uint8_t>> coded() const {
        return texels_of(gl_picture::load(picture, picture_use::flat));
    }
    std::vector<std::vector<std::uint8_t>> loaded(const std::filesystem::path& folder) const {
        return texels_of(gl_picture::load(picture, picture_use::flat, folder));
    }

    std::vector<std::filesystem::path> files() const {
        // With an error code, a folder that does not exist yet gives an empty list instead of an
        // exception.
        std::error_code missing;
        return {std::filesystem::directory_iterator(kept, missing), std::filesystem::directory_iterator()};
    }

    opened<offscreen_display> display = offscreen_display::open({8, 8}, FOBBY_ASSETS_DIR, false);
    scratch_folder home;
    std::string picture = home.path + "/backdrop.png";
    // Only named here; the first load that keeps a copy has to create the folder.
    std::filesystem::path kept = std::filesystem::path(home.path) / "kept";
};

TEST_F(kept_pictures, come_back_as_they_were_coded_and_are_coded_again_once_changed) {
    save_picture(0);
    ASSERT_TRUE(gl_picture::load(picture, picture_use::ground, kept));
    EXPECT_TRUE(files().empty()) << "the ground is held in plain texels";

    const auto fresh = coded();
    EXPECT_EQ(loaded(kept), fresh);
    ASSERT_EQ(files().size(), 1u);
    const std::filesystem::path copy = files().at(0);
    const std::string whole = read_whole(copy);
    const auto long_ago = std::filesystem::last_write_time(copy) - std::chrono::hours(24);
    // Dated a day back, so that a rewrite shows in the file's time however quickly it follows.
    std::filesystem::last_write_time(copy, long_ago);

    EXPECT_EQ(loaded(kept), fresh);
    EXPECT_EQ(std::filesystem::last_write_time(copy), long_ago) << "taken as it was, not coded and kept again";

    save_picture(40); // of the same size, in the same place
    const auto changed = coded();
    // Were the coded texels alike, the next check would pass even with the outdated copy.
    ASSERT_NE(changed, fresh);
    EXPECT_EQ(loaded(kept), changed);
    // The copy keeps its name when the picture changes, so outdated ones are overwritten and do
    // not pile up.
    EXPECT_EQ(files(), std::vector{copy});
    EXPECT_NE(read_whole(copy), whole);
}

TEST_F(kept_pictures, a_damaged_copy_is_coded_again_and_replaced) {
    save_picture(0);
    const auto fresh = coded();
    ASSERT_EQ(loaded(kept), fresh);
    ASSERT_EQ(files().size(), 1u);
    const std::filesystem::path copy = files().at(0);
    const std::string whole = read_whole(copy);

    const auto damaged = [&](std::size_t at) {
        std::string bytes = whole;
        // Flips a single bit, which leaves the length as it was, so only the content can give the
        // damage away.
        bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
        return bytes;
    };
    // The copy with a byte too many still holds everything it should, so only its length is wrong.
    for (const std::string& bytes :
         {whole.substr(0, whole.size() / 2), whole.substr(0, 10), whole.substr(0, 40), whole + '\0', damaged(0),
          damaged(4), damaged(whole.size() / 2), damaged(whole.size() - 1), std::string()}) {
        std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(loaded(kept), fresh) << bytes.size() << " bytes";
        // Coding the same picture twice gives the same bytes, so the replacement has to equal the
        // first copy exactly.
        EXPECT_EQ(read_whole(copy), whole) << bytes.size() << " bytes";
    }
    EXPECT_EQ(files().size(), 1u) << "nothing is left half written";
}

TEST_F(kept_pictures, are_still_loaded_where_nothing_can_be_kept) {
    save_picture(0);
    // A plain file where a parent folder is needed makes `a file/kept` impossible to create, even
    // for a user whom permissions would not stop.
    const std::filesystem::path blocked = std::filesystem::path(home.path) / "a file";
    std::ofstream(blocked) << "in the way";
    const auto fresh = coded();
    EXPECT_EQ(loaded(blocked / "kept"), fresh);
    EXPECT_EQ(loaded(blocked / "kept"), fresh);
    EXPECT_EQ(loaded({}), fresh);
    // Just the picture and the blocking file: the failed attempts left nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path), {}), 2);
}

} // namespace
} // namespace fobby
