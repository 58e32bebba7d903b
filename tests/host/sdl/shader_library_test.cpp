#include "host/sdl/offscreen_display.h"
#include "host/sdl/shader_library.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

bool is_linked_here(GLuint program) {
    GLint linked = GL_FALSE;
    if (glIsProgram(program)) glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

class shader_library_test : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(display) << display.failure; }

    opened<offscreen_display> display = offscreen_display::open({8, 8}, FOBBY_ASSETS_DIR, false);
    scratch_folder home;
    std::filesystem::path kept = std::filesystem::path(home.path) / "kept";
};

TEST_F(shader_library_test, programs_compiled_aside_are_kept_and_belong_to_the_game_s_context_once_the_compiler_goes) {
    const SDL_GLContext game_context = SDL_GL_GetCurrentContext();
    shader_library shaders({FOBBY_ASSETS_DIR}, kept);
    const GLuint fog = shaders.program_for({.fragment = fragment_shader::shd_fog, .textured = true}).name;
    EXPECT_EQ(SDL_GL_GetCurrentContext(), game_context);
    EXPECT_FALSE(shaders.end_frame()) << "the next frame may compile as well";
    const GLuint plain = shaders.program_for({}).name;
    EXPECT_FALSE(shaders.end_frame());
    EXPECT_TRUE(shaders.end_frame()) << "a frame that compiled nothing lets the compiler go";
    EXPECT_FALSE(shaders.end_frame());

    EXPECT_EQ(shaders.failure(), "");
    EXPECT_EQ(SDL_GL_GetCurrentContext(), game_context);
    for (const GLuint program : {fog, plain}) {
        EXPECT_TRUE(is_linked_here(program));
        EXPECT_GE(glGetUniformLocation(program, "u_view_projection"), 0);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept), {}), 2);
}

TEST_F(shader_library_test, lets_go_of_the_programs_that_the_last_frame_did_not_draw_with_and_takes_them_up_again) {
    shader_library shaders({FOBBY_ASSETS_DIR}, kept);
    const shader_variant fog{.fragment = fragment_shader::shd_fog};
    const GLuint first_fog = shaders.program_for(fog).name;
    const GLuint plain = shaders.program_for({}).name;
    shaders.end_frame();
    EXPECT_EQ(shaders.program_for({}).name, plain);
    shaders.end_frame();

    shaders.forget_unused();
    EXPECT_FALSE(glIsProgram(first_fog));
    EXPECT_TRUE(is_linked_here(plain));
    const GLuint fog_again = shaders.program_for(fog).name;
    EXPECT_TRUE(is_linked_here(fog_again));
    EXPECT_GE(glGetUniformLocation(fog_again, "u_view_projection"), 0);
    EXPECT_EQ(shaders.failure(), "");
}

} // namespace
} // namespace fobby
