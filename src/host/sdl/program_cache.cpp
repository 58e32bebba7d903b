#include "host/sdl/program_cache.h"

#include "host/sdl/checksum.h"

#include <cstdint>
#include <cstring>

namespace fobby {
namespace {

constexpr std::uint32_t file_mark = 0x46475042; // "FGPB"
constexpr std::size_t largest_kept_program = 16u << 20;

/// Ahead of the driver's own bytes, to tell a file that was cut short or mixed with another.
struct file_header {
    std::uint32_t mark = file_mark;
    std::uint32_t format = 0; // the driver's name for how its bytes are laid out
    std::uint64_t length = 0;
    std::uint64_t checksum = 0;
};

std::string gl_text(GLenum which) {
    const auto* const text = reinterpret_cast<const char*>(glGetString(which));
    return text ? text : "";
}

bool driver_hands_programs_out() {
    GLint formats = 0;
    if (epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_get_program_binary"))
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

/// A linked program made from a header and the driver's bytes, or 0 where they do not check out or the driver
/// refuses them.
GLuint program_from(std::string_view file) {
    file_header header;
    if (file.size() < sizeof header) return 0;
    std::memcpy(&header, file.data(), sizeof header);
    const std::string_view bytes = file.substr(sizeof header);
    if (header.mark != file_mark || header.length != bytes.size() || header.checksum != checksum_of(bytes)) return 0;

    const GLuint program = glCreateProgram();
    glProgramBinary(program, header.format, bytes.data(), static_cast<GLsizei>(bytes.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    glDeleteProgram(program);
    return 0;
}

} // namespace

program_cache::program_cache(std::filesystem::path folder)
    : hands_out(driver_hands_programs_out()), folder(hands_out ? std::move(folder) : std::filesystem::path()),
      files(this->folder.string(), durability::passing), // a file cut short is refused by its checksum
      driver(gl_text(GL_VENDOR) + '\n' + gl_text(GL_RENDERER) + '\n' + gl_text(GL_VERSION)) {}

GLuint program_cache::restore(std::string_view sources) const {
    if (folder.empty()) return 0;
    return program_from(files.read(file_for(sources), largest_kept_program).bytes);
}

void program_cache::prepare(GLuint program) const {
    if (hands_out) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void program_cache::keep(GLuint program, std::string_view sources) {
    if (!folder.empty()) write(binary_of(program), sources);
}

std::string program_cache::binary_of(GLuint program) const {
    if (!hands_out) return {};
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return {};
    file_header header;
    std::string file(sizeof header + static_cast<std::size_t>(length), '\0');
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &header.format, file.data() + sizeof header);
    file.resize(sizeof header + static_cast<std::size_t>(written));
    const std::string_view bytes = std::string_view(file).substr(sizeof header);
    header.length = bytes.size();
    header.checksum = checksum_of(bytes);
    std::memcpy(file.data(), &header, sizeof header);
    return file;
}

GLuint program_cache::take_up(const std::string& binary, std::string_view sources) {
    const GLuint program = program_from(binary);
    if (program) keep_binary(binary, sources);
    return program;
}

void program_cache::keep_binary(const std::string& binary, std::string_view sources) {
    if (!folder.empty()) write(binary, sources);
}

bool program_cache::has(std::string_view sources) const {
    std::error_code failed;
    return !folder.empty() && std::filesystem::exists(folder / file_for(sources), failed);
}

void program_cache::write(const std::string& file, std::string_view sources) {
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    // Written aside and then put in place, so that a reader finds the old file or the new one.
    if (!file.empty() && !failed) files.write(file_for(sources), file);
}

std::string program_cache::file_for(std::string_view sources) const {
    return checksum_name(checksum_of(sources, checksum_of(driver)), ".program");
}

} // namespace fobby
