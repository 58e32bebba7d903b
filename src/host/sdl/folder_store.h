#pragma once

#include "host/file_store.h"

#include <filesystem>

namespace fobby {

/// The game's own folder where the desktop keeps one kind of a user's files: under the folder that the environment
/// `variable` names, or else under `in_home` in the home folder. A variable that names no whole path counts as unset,
/// so that nothing lands where the game happened to be started from. Empty where there is no home.
std::filesystem::path desktop_folder(const char* variable, const char* in_home);

/// Whether what is written must outlast a power cut, or may be lost with one, as what can be made again may.
enum class durability { lasting, passing };

/// The files of a real folder, which must exist.
class folder_store final : public file_store {
public:
    explicit folder_store(std::string folder, durability kept = durability::lasting)
        : folder(std::move(folder)), kept(kept) {}

    bool exists(std::string_view name) const override;
    file_content read(std::string_view name, std::size_t most_bytes) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool rename(std::string_view from, std::string_view to) override;
    bool remove(std::string_view name) override;
    std::string path_of(std::string_view name) const override;

private:
    void sync_folder() const;

    std::string folder;
    durability kept;
};

} // namespace fobby
