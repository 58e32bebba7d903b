/*
 * Runs shader_library against a real GL context and a scratch folder, and checks both the programs
 * it hands out and the files it leaves behind. program_for gives a linked program at once, while
 * end_frame, called after each frame, carries the compiling of the variants forward and returns
 * true in the frame that finishes it. What one library keeps in its folder serves the next one
 * that opens it. The last test looks instead at the folder that a display makes for itself.
 */
#include "host/sdl/offscreen_display.h"
#include "host/sdl/shader_library.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fobby {
namespace {

// GL raises an error for a name that is no program and leaves the result unwritten, so glIsProgram
// is asked first and the initial GL_FALSE covers that case as well as a failed link. The current
// context answers, so it must be the one that draws.
bool is_linked_here(GLuint program) {
    GLint linked = GL_FALSE;
    if (glIsProgram(program)) glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

class shader_library_test : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no body calls GL without a
    // context.
    void SetUp() override { ASSERT_TRUE(display) << display.failure; }

    // As a member of the fixture it outlives the libraries, which are local to the test bodies, so
    // the context is still there when they are destroyed.
    opened<offscreen_display> display = offscreen_display::open({8, 8}, FOBBY_ASSETS_DIR, false);
    scratch_folder home;
    // Built from home.path, so it has to be declared after home: members are initialised in the
    // order of their declaration.
    std::filesystem::path kept = std::filesystem::path(home.path) / "kept";
};

TEST_F(shader_library_test, every_variant_is_compiled_aside_in_the_first_frames_and_taken_from_its_copy_later) {
    const SDL_GLContext game_context = SDL_GL_GetCurrentContext();
    // The empty braces become a default directory_iterator, which is the end of any listing.
    // Listing a folder that does not exist throws, so this is called only after the first library
    // has run.
    const auto kept_count = [&] { return std::distance(std::filesystem::directory_iterator(kept), {}); };
    {
        shader_library shaders({FOBBY_ASSETS_DIR}, kept);
        const GLuint fog = shaders.program_for({.fragment = fragment_shader::shd_fog, .textured = true}).name;
        int frames = 1;
        // Counts the calls up to and including the one that returns true: if the third call is the
        // first to do so, frames is 3, the least that passes below. The limit turns a compiler
        // that never finishes into a failure instead of a hang.
        while (!shaders.end_frame()) {
            // Checked in every frame, because a step that left another context current would send
            // the draws that follow to the wrong place.
            ASSERT_EQ(SDL_GL_GetCurrentContext(), game_context);
            ASSERT_LT(++frames, 100) << "the compiler never goes";
        }
        EXPECT_GT(frames, 2) << "a few variants a frame";
        EXPECT_FALSE(shaders.end_frame());
        EXPECT_EQ(shaders.failure(), "");
        EXPECT_EQ(SDL_GL_GetCurrentContext(), game_context);
        // The program was handed out before the compiling was over, and it must still be usable
        // once that has ended.
        EXPECT_TRUE(is_linked_here(fog));
        // Location 0 is a valid one; GL answers -1 for a name that is not an active uniform.
        EXPECT_GE(glGetUniformLocation(fog, "u_view_projection"), 0);
    }
    const auto kept_programs = kept_count();
    EXPECT_GT(kept_programs, 2);

    // A later start compiles nothing, whatever it draws with.
    shader_library later({FOBBY_ASSETS_DIR}, kept);
    for (const shader_variant variant :
         {shader_variant{}, shader_variant{.fragment = fragment_shader::shd_app_surface},
          shader_variant{.fragment = fragment_shader::shd_fog_rain, .textured = true, .past_fog = true}}) {
        const GLuint program = later.program_for(variant).name;
        EXPECT_TRUE(is_linked_here(program));
        EXPECT_GE(glGetUniformLocation(program, "u_view_projection"), 0);
    }
    // False is also what end_frame returns while compiling is still under way, so the number of
    // kept programs is compared as well: it must not have grown.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(later.end_frame()) << "the compiler ran";
    EXPECT_EQ(kept_count(), kept_programs);
}

TEST_F(shader_library_test, every_variant_kept_at_once_is_every_one_that_the_frames_keep_and_leaves_them_nothing) {
    const SDL_GLContext game_context = SDL_GL_GetCurrentContext();
    const auto count_in = [](const std::filesystem::path& folder) {
        return std::distance(std::filesystem::directory_iterator(folder), {});
    };
    const std::filesystem::path by_frames = std::filesystem::path(home.path) / "by_frames";
    {
        shader_library shaders({FOBBY_ASSETS_DIR}, by_frames);
        for (int frames = 1; !shaders.end_frame(); ++frames) ASSERT_LT(frames, 100) << "the compiler never goes";
    }

    // Works in a folder other than by_frames, so it finds nothing ready there and has to make
    // every program itself.
    shader_library shaders({FOBBY_ASSETS_DIR}, kept);
    shaders.keep_every_variant();
    EXPECT_EQ(SDL_GL_GetCurrentContext(), game_context);
    EXPECT_EQ(count_in(kept), count_in(by_frames));
    shaders.program_for({.fragment = fragment_shader::shd_fog, .alpha_test = true, .player_shadow = true});
    for (int frame = 0; frame < 30; ++frame) EXPECT_FALSE(shaders.end_frame()) << "the compiler ran in frame " << frame;
    EXPECT_EQ(count_in(kept), count_in(by_frames));
    EXPECT_EQ(shaders.failure(), "");
}

TEST_F(shader_library_test, lets_go_of_the_programs_that_the_last_frame_did_not_draw_with_and_takes_them_up_again) {
    shader_library shaders({FOBBY_ASSETS_DIR}, kept);
    const shader_variant fog{.fragment = fragment_shader::shd_fog};
    const GLuint first_fog = shaders.program_for(fog).name;
    const GLuint plain = shaders.program_for({}).name;
    // The first frame asked for both programs and the second asks only for the plain one. Without
    // that second frame the fog program would still belong to the last frame and would not be let
    // go.
    shaders.end_frame();
    EXPECT_EQ(shaders.program_for({}).name, plain);
    shaders.end_frame();

    shaders.forget_unused();
    EXPECT_FALSE(glIsProgram(first_fog));
    EXPECT_TRUE(is_linked_here(plain));
    // GL may give a deleted name out again, so the new program is checked for being linked, not
    // for differing from first_fog.
    const GLuint fog_again = shaders.program_for(fog).name;
    EXPECT_TRUE(is_linked_here(fog_again));
    EXPECT_GE(glGetUniformLocation(fog_again, "u_view_projection"), 0);
    EXPECT_EQ(shaders.failure(), "");
}

TEST_F(shader_library_test, a_draw_borrows_a_linked_program_only_where_it_shows_the_same_pixels) {
    shader_library shaders({FOBBY_ASSETS_DIR}, kept);
    // Asked for first, while the folder is still empty, so that its program is there to be
    // borrowed by the two variants without a shadow.
    const shader_variant shadowed{.fragment = fragment_shader::shd_fog, .textured = true, .player_shadow = true};
    const GLuint borrowed = shaders.program_for(shadowed).name;

    const shader_variant out_of_reach{.fragment = fragment_shader::shd_fog, .textured = true};
    const shader_variant past_fog{.fragment = fragment_shader::shd_fog, .textured = true, .past_fog = true};
    EXPECT_EQ(shaders.program_for(out_of_reach).name, borrowed);
    EXPECT_EQ(shaders.program_for(past_fog).name, borrowed);

    // Nothing stands in for a shadow, a texture, dropped pixels, another fog or the light taken at the corners.
    const shader_variant shadowless{.fragment = fragment_shader::shd_fog, .alpha_test = true};
    const GLuint own = shaders.program_for(shadowless).name;
    // The first of these differs from shadowless only by its shadow, so borrowing goes one way: a
    // program with a shadow may serve a variant without one, but not the reverse.
    for (const shader_variant variant :
         {shader_variant{.fragment = fragment_shader::shd_fog, .alpha_test = true, .player_shadow = true},
          shader_variant{.fragment = fragment_shader::shd_fog, .player_shadow = true},
          shader_variant{.fragment = fragment_shader::shd_fog, .textured = true, .alpha_test = true},
          shader_variant{.fragment = fragment_shader::shd_fog_rain, .textured = true},
          shader_variant{.fragment = fragment_shader::shd_fog, .textured = true, .lit_by_corner = true}}) {
        const GLuint program = shaders.program_for(variant).name;
        EXPECT_NE(program, borrowed);
        EXPECT_NE(program, own);
        EXPECT_TRUE(is_linked_here(program));
    }
    EXPECT_EQ(shaders.failure(), "");
}

std::vector<std::filesystem::path> displays_folders() {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        if (entry.path().filename().string().starts_with("fobby-glade-")) found.push_back(entry.path());
    // A directory is listed in no particular order, and the lists are later compared element by
    // element.
    std::ranges::sort(found);
    return found;
}

TEST(ready_made_shaders, are_all_linked_in_a_folder_of_the_displays_own_which_goes_with_it) {
    const std::vector<std::filesystem::path> before = displays_folders();
    {
        const auto display = offscreen_display::open({8, 8}, FOBBY_ASSETS_DIR, false, kept_shaders::ready_made);
        ASSERT_TRUE(display) << display.failure;
        const std::vector<std::filesystem::path> during = displays_folders();
        ASSERT_EQ(during.size(), before.size() + 1);
        // One folder more than before means that at least one is not in the earlier list, so the
        // search cannot come back with the end iterator that is dereferenced next.
        const auto own =
            std::ranges::find_if(during, [&](const auto& folder) { return !std::ranges::count(before, folder); });
        EXPECT_GT(std::distance(std::filesystem::directory_iterator(*own), {}), 10) << "linked programs";
    }
    EXPECT_EQ(displays_folders(), before);
}

} // namespace
} // namespace fobby
