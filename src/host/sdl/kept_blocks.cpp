#include "host/sdl/kept_blocks.h"

#include "host/sdl/checksum.h"

#include <epoxy/gl.h>
#include <glm/common.hpp>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace fobby {
namespace {

constexpr std::uint32_t file_mark = 0x4647424b; // "FGBK"
/// Raised whenever the blocks of a picture would come out otherwise, or lie otherwise in the file, so that no copy
/// kept by an earlier build is taken.
constexpr std::uint32_t blocks_format = 1;
constexpr int block_side = 4;
constexpr int band_blocks = 16; // rows of blocks read at a time, so that a large picture is never whole in memory

/// Ahead of the blocks, to tell a file that was cut short, is stale or was kept for another picture.
struct file_header {
    std::uint32_t mark = file_mark;
    std::uint32_t format = blocks_format;
    std::uint64_t picture = 0;
    std::uint64_t length = 0;
    std::uint64_t checksum = 0;
};

struct closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_handle = std::unique_ptr<std::FILE, closer>;

glm::ivec2 blocks_of(glm::ivec2 texels) {
    return (texels + block_side - 1) / block_side;
}

std::string_view bytes_of(std::span<const colour_block> blocks) {
    return {reinterpret_cast<const char*>(blocks.data()), blocks.size_bytes()};
}

/// The levels are summed one by one, since they are coded a band of each in turn.
std::uint64_t checksum_of_levels(std::span<const std::uint64_t> levels) {
    return checksum_of({reinterpret_cast<const char*>(levels.data()), levels.size_bytes()});
}

/// Of the path, the size and the bytes of a picture file, read a little at a time; 0 where it cannot be read.
std::uint64_t checksum_of_picture(const std::string& path) {
    const file_handle file(std::fopen(path.c_str(), "rb"));
    if (!file) return 0;
    std::uint64_t sum = checksum_of(path);
    std::uint64_t size = 0;
    std::vector<char> part(std::size_t{1} << 16);
    for (std::size_t read = 0; (read = std::fread(part.data(), 1, part.size(), file.get())) > 0; size += read)
        sum = checksum_of({part.data(), read}, sum);
    if (std::ferror(file.get())) return 0;
    return checksum_of({reinterpret_cast<const char*>(&size), sizeof size}, sum);
}

/// Whether a copy was kept for this picture, as it is now, by this build.
bool is_copy_of(const file_header& header, std::uint64_t picture, std::uint64_t length) {
    return header.mark == file_mark && header.format == blocks_format && header.picture == picture &&
           header.length == length;
}

/// Fills `level` of the bound texture from the copy, a band at a time, and adds its blocks to `sum`.
bool send_level(std::FILE* copy, int level, glm::ivec2 size, std::vector<colour_block>& band, std::uint64_t& sum) {
    const glm::ivec2 blocks = blocks_of(size);
    for (int row = 0; row < blocks.y; row += band_blocks) {
        band.resize(static_cast<std::size_t>(blocks.x) * std::min(band_blocks, blocks.y - row));
        if (std::fread(band.data(), sizeof(colour_block), band.size(), copy) != band.size()) return false;
        sum = checksum_of(bytes_of(band), sum);
        const int top = row * block_side;
        glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, top, size.x,
                                  std::min(band_blocks * block_side, size.y - top), GL_COMPRESSED_RGB_S3TC_DXT1_EXT,
                                  static_cast<GLsizei>(bytes_of(band).size()), band.data());
    }
    return true;
}

} // namespace

kept_blocks::kept_blocks(const std::filesystem::path& folder, const std::string& picture_file, glm::ivec2 size) {
    if (folder.empty()) return;
    file = folder / checksum_name(checksum_of(picture_file), ".blocks");
    picture = checksum_of_picture(picture_file);
    for (;; size = glm::max(size / 2, 1)) {
        levels.push_back({size, length});
        const glm::ivec2 blocks = blocks_of(size);
        length += static_cast<std::uint64_t>(blocks.x) * blocks.y * sizeof(colour_block);
        if (size == glm::ivec2(1)) break;
    }
}

bool kept_blocks::send() const {
    if (picture == 0) return false;
    const file_handle copy(std::fopen(file.c_str(), "rb"));
    file_header header;
    if (!copy || std::fread(&header, sizeof header, 1, copy.get()) != 1) return false;
    if (!is_copy_of(header, picture, length)) return false;

    std::vector<std::uint64_t> sums(levels.size(), checksum_start);
    std::vector<colour_block> band;
    for (std::size_t at = 0; at < levels.size(); ++at) {
        if (!send_level(copy.get(), static_cast<int>(at), levels[at].size, band, sums[at])) return false;
    }
    return std::fgetc(copy.get()) == EOF && header.checksum == checksum_of_levels(sums);
}

void kept_blocks::keep(int level, int top, std::span<const colour_block> blocks) {
    if (written.empty()) start_writing();
    if (!writing) return;
    const auto at = static_cast<std::size_t>(level);
    const std::uint64_t row_bytes = sizeof(colour_block) * static_cast<std::uint64_t>(blocks_of(levels[at].size).x);
    const std::uint64_t place = sizeof(file_header) + levels[at].start + row_bytes * (top / block_side);
    if (std::fseek(writing, static_cast<long>(place), SEEK_SET) != 0 ||
        std::fwrite(blocks.data(), sizeof(colour_block), blocks.size(), writing) != blocks.size())
        return stop_writing();
    written[at] = checksum_of(bytes_of(blocks), written[at]);
}

void kept_blocks::finish() {
    if (!writing) return;
    const file_header header{.picture = picture, .length = length, .checksum = checksum_of_levels(written)};
    const bool whole = std::fseek(writing, 0, SEEK_SET) == 0 && std::fwrite(&header, sizeof header, 1, writing) == 1;
    // A full disk may show only once the last of the file is written out, as it is closed.
    if (std::fclose(std::exchange(writing, nullptr)) != 0 || !whole) return stop_writing();
    std::error_code failed;
    std::filesystem::rename(sibling, file, failed);
    if (!failed) sibling.clear(); // else it goes with this
}

void kept_blocks::start_writing() {
    written.assign(levels.size(), checksum_start);
    if (picture == 0) return;
    std::error_code failed;
    std::filesystem::create_directories(file.parent_path(), failed);
    // The process number keeps two running games out of each other's half-written files.
    sibling = file;
    sibling += "." + std::to_string(getpid()) + ".new";
    if (!failed) writing = std::fopen(sibling.c_str(), "wb");
}

void kept_blocks::stop_writing() {
    if (writing) std::fclose(std::exchange(writing, nullptr));
    std::error_code failed;
    if (!sibling.empty()) std::filesystem::remove(sibling, failed);
}

} // namespace fobby
