#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdio>
#include <span>
#include <string>

struct png_struct_def;
struct png_info_def;

namespace fobby {

/// A PNG file read from the top a few rows at a time, as 8-bit RGBA, so that a large picture is never whole in memory.
/// Interlaced files, which come whole or not at all, are not taken.
class png_rows {
public:
    explicit png_rows(const std::string& path);
    png_rows(const png_rows&) = delete;
    png_rows& operator=(const png_rows&) = delete;
    ~png_rows();

    /// False when the file is missing, no PNG, interlaced or damaged in its header.
    bool is_open() const { return open; }
    glm::ivec2 size() const { return pixels; }
    /// Whether the file says anything of transparency: an alpha channel or a transparent colour.
    bool has_alpha() const { return alpha; }

    /// The next `texels.size() / size().x` rows. False when the file turns out damaged.
    bool read(std::span<glm::u8vec4> texels);

private:
    bool read_header();

    std::FILE* file = nullptr;
    png_struct_def* png = nullptr;
    png_info_def* info = nullptr;
    glm::ivec2 pixels{};
    bool alpha = false;
    bool open = false;
};

} // namespace fobby
