#pragma once

#include <optional>

namespace fobby {

/// Plays numbered moments, one a frame. Its owner advances it in `advance_timeline` and acts on the moment.
class timeline {
public:
    explicit timeline(int moments) : length(moments) {}

    void restart() { next = 0; }

    /// This frame's moment; none while it is paused or over.
    std::optional<int> advance() {
        if (paused || next >= length) return std::nullopt;
        return next++;
    }

    bool paused = false;

private:
    int length;
    int next = length;
};

} // namespace fobby
