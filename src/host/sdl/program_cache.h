#pragma once

#include "host/sdl/folder_store.h"

#include <epoxy/gl.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace fobby {

/// Linked programs kept on disk from one start to the next. A program taken from here needs no shader compiler, and
/// the compiler, once it has run, keeps its tables of built-in functions, several megabytes, until its context ends.
class program_cache {
public:
    /// With no folder, or where the driver cannot hand its programs out, nothing is kept. Needs a current context.
    explicit program_cache(std::filesystem::path folder);

    /// Whether the driver hands linked programs out, to be kept or taken to another context.
    bool hands_programs_out() const { return hands_out; }
    /// Whether programs are kept from one start to the next.
    bool keeps_programs() const { return !folder.empty(); }
    /// A linked program made from the copy kept for these sources, or 0 where there is none the driver still takes.
    GLuint restore(std::string_view sources) const;
    /// Before linking a program that is to be kept or moved.
    void prepare(GLuint program) const;
    /// Keeps a linked program for the next start. A folder that cannot be written only means linking again then.
    void keep(GLuint program, std::string_view sources);

    /// The bytes of a linked program, to be taken up in the same context or another; empty where there are none.
    std::string binary_of(GLuint program) const;
    /// The program that these bytes make in the current context, or 0. It is kept for the next start as well.
    GLuint take_up(const std::string& binary, std::string_view sources);
    /// Keeps the bytes of a program linked in another context, for this start and the next.
    void keep_binary(const std::string& binary, std::string_view sources);
    /// Whether a copy is kept for these sources. It may still turn out damaged, or refused by the driver.
    bool has(std::string_view sources) const;

private:
    void write(const std::string& file, std::string_view sources);
    std::string file_for(std::string_view sources) const;

    bool hands_out;
    std::filesystem::path folder;
    folder_store files;
    std::string driver; // a program kept by one driver means nothing to another
};

} // namespace fobby
