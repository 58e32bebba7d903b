#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fobby {

enum class read_status { ok, missing, too_large, unreadable };

struct file_content {
    read_status status = read_status::missing;
    std::string bytes;
};

/// A folder of small files, known by their bare names.
class file_store {
public:
    virtual ~file_store() = default;

    virtual bool exists(std::string_view name) const = 0;
    virtual file_content read(std::string_view name, std::size_t most_bytes) const = 0;
    /// All or nothing: after a failure, or a crash, the file is as it was.
    virtual bool write(std::string_view name, std::string_view bytes) = 0;
    /// Replaces a file called `to`.
    virtual bool rename(std::string_view from, std::string_view to) = 0;
    virtual bool remove(std::string_view name) = 0;
    /// The full path, to show to the player.
    virtual std::string path_of(std::string_view name) const = 0;
};

} // namespace fobby
