#pragma once

#include "host/sdl/aside_context.h"
#include "host/sdl/asset_folder.h"
#include "host/sdl/program_cache.h"

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace fobby {

enum class fragment_shader { shd_passthrough, shd_fog, shd_fog_rain, fixed_function, shd_app_surface };

/// Only these light the scene, and so only they come with the player's shadow, lit by corner or past the fog.
inline bool is_lit(fragment_shader fragment) {
    return fragment == fragment_shader::shd_fog || fragment == fragment_shader::shd_fog_rain;
}

/// A shader, compiled with no more than a draw needs.
struct shader_variant {
    fragment_shader fragment = fragment_shader::shd_passthrough;
    bool textured = false;
    bool alpha_test = false;
    bool player_shadow = false; // some of it may lie under the viewing player
    bool lit_by_corner = false; // small facets out of the player's shadow take the shade and the fog at their corners
    bool past_fog = false;      // all of it lies past the end of the fog, where nothing but the fog's colour shows

    auto operator<=>(const shader_variant&) const = default;
};

void send_uniform(GLint location, float value);
void send_uniform(GLint location, const glm::vec4& value);
void send_uniform(GLint location, const glm::mat4& value);

/// A parameter of a program, sent only when it changes.
template <class Value>
class uniform {
public:
    uniform(GLuint program, const char* name) : location(glGetUniformLocation(program, name)) {}

    /// The program must be in use.
    void set(const Value& value) {
        if (sent == value) return;
        sent = value;
        send_uniform(location, value);
    }

private:
    GLint location;
    std::optional<Value> sent;
};

struct shader_program {
    explicit shader_program(GLuint linked) : name(linked) {}
    shader_program(const shader_program&) = delete;
    shader_program& operator=(const shader_program&) = delete;
    ~shader_program() { glDeleteProgram(name); }

    GLuint name;
    int last_frame = 0; // the last in which it was drawn with
    uniform<glm::mat4> view_projection{name, "u_view_projection"};
    uniform<glm::mat4> model{name, "u_model"};
    uniform<glm::vec4> tint{name, "u_tint"};
    uniform<glm::mat4> params{name, "u_params"};
    uniform<float> cut_out{name, "u_cut_out"};
    uniform<float> additive{name, "u_additive"};
};

/// The programs of assets/shaders. Where they are kept from one start to the next and the driver can move programs,
/// every variant is compiled in a context aside in the first frames of the first start, a few a frame, so that the
/// compiler runs once, its tables go when it is done, and later frames take each program from its kept copy. Elsewhere
/// each variant is compiled when it is first drawn with.
class shader_library {
public:
    /// Linked programs are kept in `kept_programs`, where it is given.
    shader_library(const asset_folder& assets, std::filesystem::path kept_programs);

    /// The program for `variant`, or one already linked that draws the same pixels.
    shader_program& program_for(const shader_variant& variant);
    /// After the last draw of a frame. Compiles the next few variants not kept yet, and lets go of the compiler's
    /// tables once a frame has compiled nothing, so that those that compile one after another share them. True where
    /// it did so.
    bool end_frame();
    /// Lets go of the programs that the last frame did not draw with. A later frame that needs one links it again, from
    /// the kept copy where there is one.
    void forget_unused();
    /// Compiles at once every variant not kept yet, which the first frames would have done a few at a time.
    void keep_every_variant();
    /// Empty unless a source was unreadable or did not compile.
    const std::string& failure() const { return first_failure; }

private:
    static constexpr std::array fragment_files = {"shd_passthrough.frag", "shd_fog.frag", "shd_fog_rain.frag",
                                                  "fixed_function.frag", "shd_app_surface.frag"};

    struct program_sources {
        std::string vertex;
        std::string pixel;
        std::string both; // what a kept copy is known by
    };

    std::string read_source(const asset_folder& assets, const std::string& file);
    program_sources sources_of(const shader_variant& variant) const;
    std::map<shader_variant, shader_program>::iterator linked_stand_in(const shader_variant& variant);
    GLuint link(const shader_variant& variant);
    /// The bytes of the program, compiled and linked in a context aside; empty where that cannot be done.
    std::string binary_linked_aside(const program_sources& sources);
    void keep_next_variants();

    std::string first_failure;
    program_cache kept;
    aside_context aside;
    bool compiled_in_frame = false;
    int frame = 0;
    std::string vertex_source;
    std::string common_source;
    std::array<std::string, fragment_files.size()> fragment_sources;
    std::map<shader_variant, shader_program> programs;
    std::vector<shader_variant> not_kept; // to compile in the coming frames
};

} // namespace fobby
