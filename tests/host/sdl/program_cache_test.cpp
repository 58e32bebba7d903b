/*
 * Links a small shader program on an off-screen display, keeps it in a folder and checks that the
 * cache gives it back for exactly the same sources, and refuses it for others or when the file is
 * damaged. A program passes through `prepare` before it is linked and `keep` afterwards. A later
 * `restore` answers with a linked program, which the caller deletes, or with 0.
 */
#include "host/sdl/offscreen_display.h"
#include "host/sdl/program_cache.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fobby {
namespace {

const std::string vertex_source = "#version 330 core\n"
                                  "layout(location = 0) in vec3 a_position;\n"
                                  "void main() { gl_Position = vec4(a_position, 1.0); }\n";
const std::string pixel_source = "#version 330 core\n"
                                 "uniform vec4 u_tint;\n"
                                 "out vec4 o_colour;\n"
                                 "void main() { o_colour = u_tint; }\n";
// The zero byte marks where one source ends. Without it, "ab" with "c" and "a" with "bc" would
// join into the same text.
const std::string sources = vertex_source + '\0' + pixel_source;

bool is_linked(GLuint program) {
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

class kept_programs : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(display) << display.failure; }

    /// Compiles and links the program of `sources`, and keeps it.
    void link_and_keep(program_cache& cache) {
        const GLuint program = glCreateProgram();
        // Has to come before the link, as settings on an OpenGL program that concern linking count
        // only from its next link.
        cache.prepare(program);
        for (const auto& [stage, text] :
             {std::pair{GL_VERTEX_SHADER, &vertex_source}, {GL_FRAGMENT_SHADER, &pixel_source}}) {
            const GLuint shader = glCreateShader(stage);
            const char* const source = text->c_str();
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
            // An attached shader is only marked for deletion here and goes when the program does.
            glDeleteShader(shader);
        }
        glLinkProgram(program);
        ASSERT_TRUE(is_linked(program));
        cache.keep(program, sources);
        glDeleteProgram(program);
    }

    // Throws if the folder does not exist, so call it once something has been kept.
    std::vector<std::filesystem::path> files() const {
        return {std::filesystem::directory_iterator(kept), std::filesystem::directory_iterator()};
    }

    opened<offscreen_display> display = offscreen_display::open({8, 8}, FOBBY_ASSETS_DIR, false);
    scratch_folder home;
    std::filesystem::path kept = std::filesystem::path(home.path) / "kept";
};

TEST_F(kept_programs, come_back_linked_for_the_same_sources_only) {
    program_cache cache(kept);
    EXPECT_EQ(cache.restore(sources), 0u);
    link_and_keep(cache);
    ASSERT_EQ(files().size(), 1u);

    // A second cache on the same folder can only have the program from the file, not from anything
    // `cache` holds in memory.
    const GLuint restored = program_cache(kept).restore(sources);
    ASSERT_NE(restored, 0u);
    EXPECT_TRUE(is_linked(restored));
    // OpenGL answers -1 for a uniform it does not know, so this shows that the restored program is
    // the one with the tint.
    EXPECT_GE(glGetUniformLocation(restored, "u_tint"), 0);
    glDeleteProgram(restored);
    // One more line break changes nothing in what the shaders do, yet counts as other sources.
    EXPECT_EQ(cache.restore(sources + "\n"), 0u);
}

TEST_F(kept_programs, a_damaged_file_is_refused_and_then_replaced) {
    program_cache cache(kept);
    link_and_keep(cache);
    const std::filesystem::path file = files().at(0);
    std::ifstream reader(file, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(reader), {}};

    const auto damaged = [&](std::string bytes, std::size_t at) {
        if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
        return bytes;
    };
    for (const std::string& bytes : {whole.substr(0, whole.size() / 2), whole.substr(0, 10), damaged(whole, 0),
                                     damaged(whole, whole.size() - 1), damaged(whole, 40), std::string()}) {
        // Each round overwrites the whole file, so it does not depend on what the refused
        // `restore` before it did.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(cache.restore(sources), 0u) << bytes.size() << " bytes";
    }

    // The last round left the file empty; keeping the program again has to fill that same file, as
    // the count below confirms.
    link_and_keep(cache);
    const GLuint restored = cache.restore(sources);
    EXPECT_NE(restored, 0u);
    glDeleteProgram(restored);
    EXPECT_EQ(files().size(), 1u) << "nothing is left half written";
}

TEST_F(kept_programs, are_not_kept_without_a_folder) {
    program_cache cache({});
    // Preparing, linking and keeping all run through as usual; there is just nothing to restore
    // afterwards, and the scratch folder stays empty.
    link_and_keep(cache);
    EXPECT_EQ(cache.restore(sources), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(home.path));
}

} // namespace
} // namespace fobby
