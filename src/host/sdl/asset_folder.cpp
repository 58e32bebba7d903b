/*
 * Locates the asset folder relative to the program and reads whole files from it, with an empty
 * optional for failure.
 */
#include "host/sdl/asset_folder.h"

#include "host/sdl/folder_store.h"
#include "host/sdl/sdl_handles.h"

#include <filesystem>

namespace fobby {
namespace {

constexpr std::size_t largest_asset = 16 << 20;

} // namespace

std::optional<asset_folder> asset_folder::find() {
    const sdl_handle<char, SDL_free> program_folder(SDL_GetBasePath());
    if (!program_folder) return std::nullopt;
    for (const char* place : {"assets", "../share/fobby-glade"}) {
        // Folds `..` away without touching the disk: from /usr/bin/ the second place becomes
        // /usr/share/fobby-glade.
        const auto folder = (std::filesystem::path(program_folder.get()) / place).lexically_normal();
        // The error code overload keeps a failed check from throwing, so the next place is tried.
        if (std::error_code ignored; is_directory(folder, ignored)) return asset_folder{folder};
    }
    return std::nullopt;
}

std::optional<std::string> asset_folder::read(std::string_view asset) const {
    file_content content = folder_store(path).read(asset, largest_asset);
    if (content.status != read_status::ok) return std::nullopt;
    return std::move(content.bytes);
}

std::string asset_folder::complaint_about(std::string_view asset) const {
    return "The file " + path_of(asset) + " is missing or unreadable.";
}

} // namespace fobby
