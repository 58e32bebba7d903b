#pragma once

#include "host/sdl/colour_blocks.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fobby {

/// The colour blocks of a picture, every level of them, kept in a folder from one start to the next: sent from there,
/// the picture is not coded again. The copy is known by the picture's path and holds the size and a checksum of its
/// file, so that a picture changed since is coded again and kept in the old copy's place.
class kept_blocks {
public:
    /// For the picture file at `picture`, `size` texels large. With no folder nothing is kept.
    kept_blocks(const std::filesystem::path& folder, const std::string& picture, glm::ivec2 size);
    kept_blocks(const kept_blocks&) = delete;
    kept_blocks& operator=(const kept_blocks&) = delete;
    ~kept_blocks() { stop_writing(); } // a copy left unfinished, by a picture file that turns out damaged, goes

    /// Fills every level of the bound texture from the copy, a band at a time. False where there is none that checks
    /// out, which may leave the levels partly filled.
    bool send() const;
    /// Blocks of `level` from the row `top` down, as they are coded; each level's come in order.
    void keep(int level, int top, std::span<const colour_block> blocks);
    /// After the last blocks of every level: the copy takes the place of any earlier one. A folder that cannot be
    /// written only means coding the picture again at its next load.
    void finish();

private:
    struct kept_level {
        glm::ivec2 size;
        std::uint64_t start; // in bytes after the header
    };

    void start_writing();
    void stop_writing();

    std::filesystem::path file;
    std::uint64_t picture = 0; // the checksum of the picture's path, size and bytes, or 0 where nothing is kept
    std::vector<kept_level> levels;
    std::uint64_t length = 0;
    std::vector<std::uint64_t> written; // the checksum of each level so far
    std::filesystem::path sibling;      // written aside and then put in place, so that a reader finds a whole copy
    std::FILE* writing = nullptr;
};

} // namespace fobby
