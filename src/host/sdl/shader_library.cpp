#include "host/sdl/shader_library.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <utility>

namespace fobby {
namespace {

std::string preamble(const shader_variant& variant) {
    std::string lines = "#version 330 core\n";
    if (variant.textured) lines += "#define TEXTURED\n";
    if (variant.alpha_test) lines += "#define ALPHA_TEST\n";
    if (variant.player_shadow) lines += "#define PLAYER_SHADOW\n";
    if (variant.lit_by_corner) lines += "#define LIT_BY_CORNER\n";
    if (variant.past_fog) lines += "#define PAST_FOG\n";
    if (variant.fragment == fragment_shader::shd_fog_rain) lines += "#define THIN_HAZE\n";
    return lines;
}

/// What the driver has to say about a shader or a program.
std::string log_of(GLuint name, PFNGLGETSHADERINFOLOGPROC read_log) {
    std::array<char, 512> text{};
    read_log(name, text.size(), nullptr, text.data());
    return text.data();
}

/// Returns the compiler's remarks.
std::string attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint compiled = glCreateShader(stage);
    const char* const text = source.c_str();
    glShaderSource(compiled, 1, &text, nullptr);
    glCompileShader(compiled);
    glAttachShader(program, compiled);
    glDeleteShader(compiled); // it lasts as long as the program
    return log_of(compiled, glGetShaderInfoLog);
}

struct linking {
    GLuint program;
    bool linked;
    std::string remarks; // the compiler's, and the linker's where it failed
};

linking compile_and_link(const program_cache& kept, const std::string& vertex, const std::string& pixel) {
    const GLuint program = glCreateProgram();
    kept.prepare(program);
    std::string remarks = attach(program, GL_VERTEX_SHADER, vertex);
    remarks += attach(program, GL_FRAGMENT_SHADER, pixel);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) remarks += log_of(program, glGetProgramInfoLog);
    return {program, linked == GL_TRUE, remarks};
}

/// Every variant that a draw may ask for, and a few that none does.
std::vector<shader_variant> every_variant() {
    std::vector<shader_variant> variants{{.fragment = fragment_shader::shd_app_surface}};
    for (const fragment_shader fragment : {fragment_shader::shd_passthrough, fragment_shader::shd_fog,
                                           fragment_shader::shd_fog_rain, fragment_shader::fixed_function})
        for (const bool textured : {false, true})
            for (const bool alpha_test : {false, true})
                for (int lighting = 0; lighting < (is_lit(fragment) ? 4 : 1); ++lighting)
                    variants.push_back({fragment, textured, alpha_test, lighting == 1, lighting == 2, lighting == 3});
    return variants;
}

} // namespace

void send_uniform(GLint location, float value) {
    glUniform1f(location, value);
}

void send_uniform(GLint location, const glm::vec4& value) {
    glUniform4fv(location, 1, glm::value_ptr(value));
}

void send_uniform(GLint location, const glm::mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

shader_library::shader_library(const asset_folder& assets, std::filesystem::path kept_programs)
    : kept(std::move(kept_programs)),
      vertex_source(read_source(assets, "scene.glsl") + read_source(assets, "mesh.vert")),
      common_source(read_source(assets, "scene.glsl") + read_source(assets, "common.glsl")) {
    std::ranges::transform(fragment_files, fragment_sources.begin(),
                           [&](const char* file) { return read_source(assets, file); });
    if (!kept.keeps_programs() || !first_failure.empty()) return;
    std::ranges::copy_if(every_variant(), std::back_inserter(not_kept),
                         [&](const shader_variant& variant) { return !kept.has(sources_of(variant).both); });
}

shader_program& shader_library::program_for(const shader_variant& variant) {
    auto found = programs.find(variant);
    if (found == programs.end()) found = linked_stand_in(variant);
    if (found == programs.end()) found = programs.try_emplace(variant, link(variant)).first;
    found->second.last_frame = frame;
    return found->second;
}

/// Linking a program takes longer than a frame may, so a draw borrows one that shows its pixels just as its own would,
/// where there is one: with the player's shadow, which comes out as nothing where the shadow cannot fall, or with the
/// fog's sum, which comes out as the fog's colour where it is thick throughout.
std::map<shader_variant, shader_program>::iterator shader_library::linked_stand_in(const shader_variant& variant) {
    shader_variant shadowed = variant;
    shadowed.player_shadow = true;
    shader_variant near = variant;
    near.past_fog = false;
    shader_variant near_shadowed = near;
    near_shadowed.player_shadow = true;
    for (const shader_variant& alike : {shadowed, near, near_shadowed}) {
        if (alike == variant) continue;
        if (const auto found = programs.find(alike); found != programs.end()) return found;
    }
    return programs.end();
}

bool shader_library::end_frame() {
    if (frame > 0) keep_next_variants(); // the first frame is shown as soon as it can be
    ++frame;
    return !std::exchange(compiled_in_frame, false) && aside.close();
}

void shader_library::keep_every_variant() {
    while (!not_kept.empty()) keep_next_variants();
    compiled_in_frame = false;
    aside.close();
}

void shader_library::forget_unused() {
    std::erase_if(programs, [&](const auto& each) { return each.second.last_frame != frame - 1; });
}

std::string shader_library::read_source(const asset_folder& assets, const std::string& file) {
    const std::string asset = "shaders/" + file;
    const std::optional<std::string> source = assets.read(asset);
    if (!source && first_failure.empty()) first_failure = assets.complaint_about(asset);
    return source.value_or("");
}

shader_library::program_sources shader_library::sources_of(const shader_variant& variant) const {
    const auto fragment = static_cast<std::size_t>(variant.fragment);
    program_sources made{.vertex = preamble(variant) + vertex_source,
                         .pixel = preamble(variant) + common_source + fragment_sources[fragment]};
    made.both = made.vertex + '\0' + made.pixel;
    return made;
}

GLuint shader_library::link(const shader_variant& variant) {
    const program_sources sources = sources_of(variant);
    if (const GLuint restored = kept.restore(sources.both)) return restored;
    if (const GLuint moved = kept.take_up(binary_linked_aside(sources), sources.both)) return moved;

    const linking made = compile_and_link(kept, sources.vertex, sources.pixel);
    if (made.linked) kept.keep(made.program, sources.both);
    if (!made.linked && first_failure.empty())
        first_failure = std::string("The shader ") + fragment_files[static_cast<std::size_t>(variant.fragment)] +
                        " does not compile: " + made.remarks;
    return made.program;
}

std::string shader_library::binary_linked_aside(const program_sources& sources) {
    if (!kept.hands_programs_out() || !aside.enter()) return {};
    compiled_in_frame = true;
    const linking made = compile_and_link(kept, sources.vertex, sources.pixel);
    std::string binary = made.linked ? kept.binary_of(made.program) : "";
    glDeleteProgram(made.program);
    aside.leave();
    return binary;
}

void shader_library::keep_next_variants() {
    // About as long as a frame that compiles a few variants on demand.
    constexpr int variants_a_frame = 4;
    for (int done = 0; done < variants_a_frame && !not_kept.empty();) {
        const program_sources sources = sources_of(not_kept.back());
        not_kept.pop_back();
        if (kept.has(sources.both)) continue; // drawn with already
        ++done;
        const std::string binary = binary_linked_aside(sources);
        if (binary.empty()) return not_kept.clear(); // a variant that does not compile is told of when it is drawn
        kept.keep_binary(binary, sources.both);
    }
}

} // namespace fobby
