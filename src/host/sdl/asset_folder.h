#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fobby {

/// The folder that holds what the game loads.
struct asset_folder {
    /// Beside the program in a build tree, or under the same prefix once installed.
    static std::optional<asset_folder> find();

    std::string path_of(std::string_view asset) const { return path + "/" + std::string(asset); }
    std::optional<std::string> read(std::string_view asset) const;
    /// The sentence that tells the player of an asset that would not load.
    std::string complaint_about(std::string_view asset) const;

    std::string path;
};

} // namespace fobby
