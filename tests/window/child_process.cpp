/*
 * Starts a program with its output sent to a file in a scratch folder, and lets a test wait for
 * its end, read what it printed and measure its processor time. All waiting goes through one
 * polling loop with a deadline. The end is collected from the system once and remembered, and
 * every later question is answered from that memory. The destructor ends whatever still runs.
 */
#include "window/child_process.h"

#include "host/sdl/folder_store.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace fobby {

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

child_process::child_process(std::vector<std::string> command) {
    command.insert(command.begin(), "env");
    // One word more than the command has: the last stays null, which ends the argument list. The
    // others point into the strings of command, which must not change before the spawn.
    std::vector<char*> words(command.size() + 1);
    std::ranges::transform(command, words.begin(), [](std::string& word) { return word.data(); });

    const std::string log = folder.path + "/output";
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    // Comes after the file is opened, so that both streams share one file position and do not
    // overwrite each other.
    posix_spawn_file_actions_adddup2(&redirections, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawnp(&id, words.front(), &redirections, nullptr, words.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&redirections);
}

child_process::~child_process() {
    for (const int request : {SIGTERM, SIGKILL}) {
        if (has_ended()) return;
        // The polite request comes first. The second is sent only if the program has not ended
        // within the whole waiting time.
        kill(id, request);
        exit_status();
    }
}

bool child_process::has_ended() {
    int status = 0;
    // A child can be waited for only once, so its status is kept and waitpid is not called again.
    if (!ending && waitpid(id, &status, WNOHANG) == id) ending = status;
    return ending.has_value();
}

std::optional<int> child_process::exit_status() {
    if (!eventually([&] { return has_ended(); }) || !WIFEXITED(*ending)) return std::nullopt;
    return WEXITSTATUS(*ending);
}

std::string child_process::output() const {
    return folder_store(folder.path).read("output", SIZE_MAX).bytes;
}

/// The name in the middle of the line may hold spaces, so the fields are counted from its end.
double child_process::processor_time() const {
    std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    std::istringstream after_name(line.substr(line.rfind(')') + 1));
    const std::vector<std::string> fields{std::istream_iterator<std::string>(after_name), {}};
    // The first field after the name is the third of the line, so the 14th and 15th have the
    // indices 11 and 12.
    constexpr std::size_t user_time = 11;
    constexpr std::size_t system_time = 12;
    // Once the process has been collected the file is gone: the line is empty, npos + 1 wraps to
    // 0, no fields are found and the answer is 0.
    if (fields.size() <= system_time) return 0;
    return (std::stod(fields[user_time]) + std::stod(fields[system_time])) / double(sysconf(_SC_CLK_TCK));
}

} // namespace fobby
