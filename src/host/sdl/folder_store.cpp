/*
 * Keeps named files in one folder through POSIX calls. A read judges the file by its open
 * descriptor, its kind first and then its size, before it takes any bytes. A write fills a sibling
 * file and renames it over the wanted name, so that a reader finds the whole old content or the
 * whole new one. Where the files must last, the sibling is synced before the rename and the folder
 * after it. Failures come back as a status or as false.
 */
#include "host/sdl/folder_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace fobby {
namespace {

constexpr mode_t ordinary_permissions = 0666;

class descriptor {
public:
    /// Never blocks, not even on a pipe that nobody writes to.
    descriptor(const std::string& path, int flags)
        : number(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, ordinary_permissions)) {}
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    ~descriptor() { close(); }

    bool is_open() const { return number >= 0; }
    bool sync() const { return is_open() && fsync(number) == 0; }
    // The number is given up before the result is known, so the destructor cannot close it a
    // second time, when it might already belong to another file. Closing again returns false.
    bool close() { return is_open() && ::close(std::exchange(number, -1)) == 0; }

    int number;
};

/// Repeats a `read` or a `write` until all of `count` bytes have passed.
bool transfer_all(auto transfer, const descriptor& file, auto* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t passed = transfer(file.number, bytes, count);
        if (passed < 0 && errno == EINTR) continue;
        // Zero from a read means that the file ended before `count` bytes, perhaps because it
        // shrank after it was measured. Treating that as failure also keeps the loop from running
        // for ever.
        if (passed <= 0) return false;
        bytes += passed;
        count -= static_cast<std::size_t>(passed);
    }
    return true;
}

bool write_new_file(const std::string& path, std::string_view bytes, durability kept) {
    // O_EXCL refuses a name that is already there, even a symbolic link, so the caller must clear
    // the name first.
    descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    // The order matters: all bytes, then the sync, then the close, whose result counts because
    // some file systems report a failed write only there.
    return file.is_open() && transfer_all(::write, file, bytes.data(), bytes.size()) &&
           (kept == durability::passing || file.sync()) && file.close();
}

} // namespace

bool folder_store::exists(std::string_view name) const {
    return access(path_of(name).c_str(), F_OK) == 0;
}

file_content folder_store::read(std::string_view name, std::size_t most_bytes) const {
    const descriptor file(path_of(name), O_RDONLY);
    if (!file.is_open()) return {errno == ENOENT ? read_status::missing : read_status::unreadable};

    struct stat facts = {};
    // Asking the descriptor and not the path makes sure that the file checked is the file read. A
    // pipe or a folder, which may well open, is turned away here.
    if (fstat(file.number, &facts) != 0 || !S_ISREG(facts.st_mode)) return {read_status::unreadable};
    if (std::cmp_greater(facts.st_size, most_bytes)) return {read_status::too_large};

    std::string bytes(static_cast<std::size_t>(facts.st_size), '\0');
    if (!transfer_all(::read, file, bytes.data(), bytes.size())) return {read_status::unreadable};
    return {read_status::ok, std::move(bytes)};
}

bool folder_store::write(std::string_view name, std::string_view bytes) {
    // The process number keeps two running games out of each other's half-written files.
    const std::string sibling = std::string(name) + "." + std::to_string(getpid()) + ".new";
    // A game that died may have left a sibling under the same process number, and the exclusive
    // create would fail on it.
    remove(sibling);
    if (write_new_file(path_of(sibling), bytes, kept) && rename(sibling, name)) return true;
    remove(sibling);
    return false;
}

bool folder_store::rename(std::string_view from, std::string_view to) {
    if (std::rename(path_of(from).c_str(), path_of(to).c_str()) != 0) return false;
    if (kept == durability::lasting) sync_folder();
    return true;
}

bool folder_store::remove(std::string_view name) {
    return unlink(path_of(name).c_str()) == 0;
}

std::filesystem::path desktop_folder(const char* variable, const char* in_home) {
    const char* const named = std::getenv(variable);
    const char* const home = std::getenv("HOME");
    if (named && std::filesystem::path(named).is_absolute()) return std::filesystem::path(named) / "fobby-glade";
    if (home && *home) return std::filesystem::path(home) / in_home / "fobby-glade";
    return {};
}

std::string folder_store::path_of(std::string_view name) const {
    return folder + (folder.ends_with('/') ? "" : "/") + std::string(name);
}

/// Makes a rename outlast a power cut. Some file systems cannot, and the rename has happened all the same.
void folder_store::sync_folder() const {
    descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
}

} // namespace fobby
