#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fobby {

/// An empty folder that goes, with all that is in it, when this does.
class scratch_folder {
public:
    scratch_folder() {
        if (!mkdtemp(path.data())) std::abort();
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    ~scratch_folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "fobby-test-XXXXXX";
};

} // namespace fobby
