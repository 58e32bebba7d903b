#pragma once

#include "support/scratch_folder.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <vector>

namespace fobby {

/// Whether `condition` comes true within a time that is ample even on a busy machine.
bool eventually(const std::function<bool()>& condition);

/// A program that runs for no longer than this lives.
class child_process {
public:
    /// The command is given to env(1), so it may start with NAME=value.
    explicit child_process(std::vector<std::string> command);
    ~child_process();

    bool has_ended();
    /// Waits for the end. None when the program crashed or would not end.
    std::optional<int> exit_status();
    /// Standard output and standard error so far.
    std::string output() const;
    /// Seconds of processor time that the program has used so far, on all its threads.
    double processor_time() const;

private:
    scratch_folder folder;
    pid_t id = 0;
    std::optional<int> ending;
};

} // namespace fobby
